#include "platform/vl_messagedlg.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

// The position of a row is a contract: row i belongs to bit 1 << i of TMsgDlgButtons and to entry
// i of TMsgDlgCaptions. The name also becomes the push button's object name, by which the form
// finds Yes, No, OK and Cancel.
struct TButtonDef {
    const char *name;
    int result;
    const char16_t *fi;
    const char16_t *sv;
};

// In creation order; the index is the bit number.
constexpr TButtonDef kButtons[MsgDlgButtonCount] = {
    {"Yes", mrYes, u"Kyllä", u"Ja"},
    {"No", mrNo, u"Ei", u"Nej"},
    {"OK", mrOK, u"OK", u"OK"},
    {"Abort", mrAbort, u"", u""},
    {"Retry", mrRetry, u"", u""},
    {"Ignore", mrIgnore, u"", u""},
    {"All", mrAll, u"Kyllä kaikkiin", u"Ja på alla"},
    {"Cancel", mrCancel, u"Peruuta", u"Ångra"},
    {"Help", mrNone, u"", u""},
};

constexpr int kButtonWidth = 77;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 8;
constexpr int kButtonPadding = 10; // between a caption and its button's edges
constexpr int kIconSize = 32;

TMessageDlgResponder &responder()
{
    // Built on first use, so a responder can be installed even from another file's static
    // initialiser.
    static TMessageDlgResponder r;
    return r;
}

std::function<TMsgDlgCaptions()> &captionSource()
{
    static std::function<TMsgDlgCaptions()> s;
    return s;
}

// CR, LF and CRLF all break the line.
QString shownText(const QString &msg)
{
    QString t = msg;
    // CRLF has to go first: replacing single CRs before it would turn "a\r\nb" into two breaks
    // with a blank line between.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Lays the text out as the dialog shows it: a line per CR, each wrapped at word boundaries
// within maxWidth, and a word longer than a whole line broken inside it so that no text runs
// past the box. Calls draw(layout) for each laid-out paragraph; returns the box's size.
template <class Draw>
QSize layoutText(const QString &text, const QFont &font, int maxWidth, Draw &&draw)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    qreal width = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        // An empty paragraph still yields one line, so a blank line in the message keeps its
        // height.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width comes first because it fills the line with text; height() and
            // naturalTextWidth() depend on that.
            line.setLineWidth(maxWidth);
            // y runs on across paragraphs, so the line positions are already relative to the whole
            // box and a layout is drawn at (0, 0).
            line.setPosition(QPointF(0, y));
            y += line.height();
            width = std::max(width, line.naturalTextWidth());
        }
        layout.endLayout();
        draw(layout);
    }
    return QSize(qCeil(width), qCeil(y));
}

// The label draws its text with the very layout it was measured with.
class TMessageText : public QLabel {
public:
    TMessageText(const QString &text, int maxWidth, QWidget *parent)
        : QLabel(text, parent), m_maxWidth(maxWidth)
    {
    }
    QSize TextSize() const { return layoutText(text(), font(), m_maxWidth, [](QTextLayout &) {}); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        layoutText(text(), font(), m_maxWidth, [&p](QTextLayout &l) { l.draw(&p, QPointF(0, 0)); });
    }

private:
    // The wrapping limit, not the label's width. The label is shrunk to the measured size, but
    // painting still wraps at this limit, so the lines break where they did when measured.
    int m_maxWidth;
};

QStyle::StandardPixmap iconOf(int dlgType, bool *has)
{
    *has = true;
    switch (dlgType) {
    case mtWarning: return QStyle::SP_MessageBoxWarning;
    case mtError: return QStyle::SP_MessageBoxCritical;
    case mtInformation: return QStyle::SP_MessageBoxInformation;
    case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    // mtCustom and unknown numbers end here. The pixmap returned is then a mere filler, so the
    // caller must look at *has.
    default: *has = false; return QStyle::SP_MessageBoxInformation;
    }
}

bool canShowWindows()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    // Widgets belong to the GUI thread. The cast above has already ruled out a null instance,
    // which this line dereferences.
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Arrow cursor while the dialog runs; the previous cursor comes back however it ends.
struct TArrowCursor {
    // Qt keeps override cursors on a stack, so this push needs exactly one pop, the one in the
    // destructor.
    TArrowCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~TArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

TMsgDlgCaptions MsgDlgCaptions(TMsgDlgKieli kieli)
{
    TMsgDlgCaptions c;
    for (int i = 0; i < MsgDlgButtonCount; ++i) {
        // Muu matches neither branch and leaves the captions as null strings.
        if (kieli == TMsgDlgKieli::Suomi)
            c[i] = QString::fromUtf16(kButtons[i].fi);
        else if (kieli == TMsgDlgKieli::Ruotsi)
            c[i] = QString::fromUtf16(kButtons[i].sv);
    }
    return c;
}

void SetMsgDlgCaptionSource(std::function<TMsgDlgCaptions()> source)
{
    captionSource() = std::move(source);
}

TMsgDlgCaptions CurrentMsgDlgCaptions()
{
    // The source is asked anew at each call, so a change in what it returns shows in the next
    // dialog.
    if (captionSource())
        return captionSource()();
    return MsgDlgCaptions(TMsgDlgKieli::Suomi);
}

QString MsgDlgButtonName(int bit)
{
    if (bit < 0 || bit >= MsgDlgButtonCount)
        return QString();
    return QString::fromLatin1(kButtons[bit].name);
}

int MsgDlgButtonResult(int bit)
{
    if (bit < 0 || bit >= MsgDlgButtonCount)
        return mrNone;
    return kButtons[bit].result;
}

QStringList TMessageDlgCall::ShownCaptions() const
{
    // For example, Buttons = 67 (0x43) has bits 0, 1 and 6 set and gives the captions of Yes, No
    // and All.
    QStringList out;
    for (int i = 0; i < MsgDlgButtonCount; ++i)
        if (Buttons & (1u << i))
            out << ButtonCaptions[i];
    return out;
}

TMessageDlgResponder SetMessageDlgResponder(TMessageDlgResponder r)
{
    // The old responder is handed back so that the caller can reinstall it afterwards.
    TMessageDlgResponder old = std::move(responder());
    responder() = std::move(r);
    return old;
}

namespace {
QString &programTitle()
{
    static QString title;
    return title;
}
} // namespace

void SetProgramTitle(const QString &title) { programTitle() = title; }

QString ProgramTitle() { return programTitle(); }

int MessageDlg(const QString &Msg, const QString &Caption, int DlgType, TMsgDlgButtons Buttons,
               uint8_t FocusIndex)
{
    return MessageDlg(Msg, Caption, DlgType, Buttons, FocusIndex, CurrentMsgDlgCaptions());
}

int MessageDlg(const QString &Msg, const QString &Caption, int DlgType, TMsgDlgButtons Buttons,
               uint8_t FocusIndex, const TMsgDlgCaptions &ButtonCaptions)
{
    TMessageDlgCall call;
    call.Msg = Msg;
    call.Caption = Caption;
    call.DlgType = DlgType;
    call.Buttons = Buttons;
    call.FocusIndex = FocusIndex;
    call.ButtonCaptions = ButtonCaptions;

    // A copy: the responder may replace itself while it answers.
    if (TMessageDlgResponder r = responder())
        return r(call);
    if (!canShowWindows()) {
        // The CRs become spaces in a copy, since replace() changes the string it is called on.
        qWarning().noquote() << "MessageDlg: no window can be shown; answering 0 to" << Caption
                             << ":" << QString(Msg).replace(QLatin1Char('\r'), QLatin1Char(' '));
        return mrNone;
    }
    return ExecMessageDialog(call);
}

TMessageForm::TMessageForm(const TMessageDlgCall &call)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MessageForm"));
    setModal(true);
    setSizeGripEnabled(false);

    const QString caption =
        call.Caption.isEmpty() ? ProgramTitle() : call.Caption;
    setWindowTitle(caption);

    const QFontMetrics fm(font());
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 800, 600);

    // The text's box, word-wrapped in half the screen's width.
    auto *message = new TMessageText(shownText(call.Msg), std::max(screenRect.width() / 2, 100), this);
    m_message = message;
    const QSize textBox = message->TextSize();
    const int textW = textBox.width();
    const int textH = textBox.height();

    bool hasIcon = false;
    const QStyle::StandardPixmap sp = iconOf(call.DlgType, &hasIcon);
    const int iconW = hasIcon ? kIconSize : 0;
    const int iconH = hasIcon ? kIconSize : 0;

    m_message->setObjectName(QStringLiteral("Message"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);

    int labelTop = 10;
    int iconTop = 10;
    if (hasIcon) {
        if (iconH > textH)
            labelTop = iconTop + (iconH - textH) / 2;
        else
            iconTop = labelTop + (textH - iconH) / 2;
        m_image = new QLabel(this);
        m_image->setObjectName(QStringLiteral("Image"));
        m_image->setPixmap(style()->standardIcon(sp).pixmap(kIconSize, kIconSize));
        m_image->setGeometry(10, iconTop, iconW, iconH);
    }
    const int labelLeft = hasIcon ? 10 + iconW + 15 : 10;
    m_message->setGeometry(labelLeft, labelTop, textW, textH);

    const int contentW = textW + 20 + (hasIcon ? iconW + 15 : 0);
    const int contentH = std::max(textH, iconH) + 10;

    // Buttons in the table's order.
    for (int bit = 0; bit < MsgDlgButtonCount; ++bit) {
        if (!(call.Buttons & (1u << bit)))
            continue;
        auto *b = new QPushButton(call.ButtonCaptions[bit], this);
        b->setObjectName(QString::fromLatin1(kButtons[bit].name));
        b->setProperty("result", kButtons[bit].result);
        b->setAutoDefault(true);
        const int result = kButtons[bit].result;
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        m_buttons << b;
        if (m_buttons.size() == int(call.FocusIndex) + 1)
            m_focus = b;
    }
    const auto byName = [this](const char *name) -> QPushButton * {
        for (QPushButton *b : m_buttons)
            if (b->objectName() == QLatin1String(name))
                return b;
        return nullptr;
    };
    QPushButton *yes = byName("Yes");
    QPushButton *no = byName("No");
    QPushButton *ok = byName("OK");
    QPushButton *cancel = byName("Cancel");
    m_default = ok ? ok : yes;
    m_cancel = cancel ? cancel : no;
    if (!m_cancel && ok && m_buttons.size() == 1)
        m_cancel = ok;
    if (m_default)
        m_default->setDefault(true);

    // One width for the row: the designed width, or wider where a caption needs it
    // ("Kyllä kaikkiin").
    int buttonW = kButtonWidth;
    for (QPushButton *b : m_buttons)
        buttonW = std::max(buttonW, b->fontMetrics().horizontalAdvance(b->text()) + 2 * kButtonPadding);
    const int n = int(m_buttons.size());
    const int rowW = n * buttonW + (n - 1) * kButtonGap + 30;
    const int captionW = fm.horizontalAdvance(caption);
    const int clientW = std::max({captionW + 50, 150, std::max(contentW, rowW)});
    const int clientH = std::max(55, contentH + 56);

    const int rowTop = std::max(labelTop + textH, hasIcon ? iconTop + iconH : 0) + 20;
    int left = clientW / 2 - rowW / 2 + 15;
    for (QPushButton *b : m_buttons) {
        b->setGeometry(left, rowTop, buttonW, kButtonHeight);
        left += buttonW + kButtonGap;
    }

    setFixedSize(clientW, clientH);
    move(screenRect.x() + screenRect.width() / 2 - clientW / 2,
         screenRect.y() + screenRect.height() / 2 - clientH / 2);
    if (m_focus)
        m_focus->setFocus();
}

int TMessageForm::CancelResult() const
{
    return m_cancel ? m_cancel->property("result").toInt() : mrCancel;
}

// QDialog calls this when the title bar's close button is used. The base version would end with 0,
// which callers read as no answer.
void TMessageForm::reject()
{
    done(CancelResult());
}

void TMessageForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Set again after the base class has handled the show, so that FocusIndex has the last word on
    // the focus.
    if (m_focus)
        m_focus->setFocus();
}

void TMessageForm::keyPressEvent(QKeyEvent *e)
{
    // Caught before the base class, which would call reject() and so close even a dialog that has
    // no cancel button.
    if (e->key() == Qt::Key_Escape) {
        // Esc means the cancel button; without one it does nothing.
        if (m_cancel)
            done(CancelResult());
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

TMessageForm *CreateMessageDialog(const TMessageDlgCall &call)
{
    return new TMessageForm(call);
}

int ExecMessageDialog(const TMessageDlgCall &call)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qWarning("ExecMessageDialog: no QApplication");
        return mrNone;
    }
    // Declared before the dialog, so the dialog is destroyed first and the cursor restored last.
    TArrowCursor arrow;
    std::unique_ptr<TMessageForm> dlg(CreateMessageDialog(call));
    // Sounded before exec(), which blocks until the dialog ends.
    QApplication::beep();
    return dlg->exec();
}
