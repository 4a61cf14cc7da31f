// The message dialog, driven offscreen: button order and captions, default and cancel roles,
// focus, layout rules, cursor handling and the responder seam.
#include "platform/vl_messagedlg.h"
#include "support/vl_fake_messages.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The form comes back as a raw pointer, and the unique_ptr takes ownership so that it is deleted
// at the end of the test. focus counts buttons from 0, and the captions are looked up here for the
// chosen language.
std::unique_ptr<TMessageForm> makeDialog(const QString &msg, const QString &caption, int type,
                                         TMsgDlgButtons buttons, uint8_t focus = 0,
                                         TMsgDlgKieli kieli = TMsgDlgKieli::Suomi)
{
    TMessageDlgCall call;
    call.Msg = msg;
    call.Caption = caption;
    call.DlgType = type;
    call.Buttons = buttons;
    call.FocusIndex = focus;
    call.ButtonCaptions = MsgDlgCaptions(kieli);
    return std::unique_ptr<TMessageForm>(CreateMessageDialog(call));
}

// Lists the object names in button order. They don't depend on the language, so one expected list
// serves all three.
QStringList names(const TMessageForm &d)
{
    QStringList out;
    for (QPushButton *b : d.Buttons())
        out << b->objectName();
    return out;
}

QStringList captions(const TMessageForm &d)
{
    QStringList out;
    for (QPushButton *b : d.Buttons())
        out << b->text();
    return out;
}

// A key press and release delivered as the window system would (unhandled keys go up to the
// dialog).
void keyClick(QWidget *w, int key)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    // sendEvent delivers at once, so the dialog has reacted when this function returns. The
    // release goes to the same widget as the press, so w must still exist after a key that closes
    // the dialog.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &release);
}

// Null when the set has no button of that name.
QPushButton *button(const TMessageForm &d, const char *name)
{
    return d.findChild<QPushButton *>(QLatin1String(name));
}

// One button set with what is expected of it: object names and captions from left to right, the
// default button, and the results of Esc and Enter.
struct SetCase {
    TMsgDlgButtons set;
    QStringList names;
    QStringList fi, sv;
    const char *defaultName;
    int escResult;
    int enterResult; // focus on the first button
};

// Without a Cancel button Esc answers No, and with OK alone it answers OK. The "All" button
// follows No and comes before Cancel.
const SetCase kSets[] = {
    {mbOK, {"OK"}, {"OK"}, {"OK"}, "OK", mrOK, mrOK},
    {mbYesNo, {"Yes", "No"}, {"Kyllä", "Ei"}, {"Ja", "Nej"}, "Yes", mrNo, mrYes},
    {mbOKCancel, {"OK", "Cancel"}, {"OK", "Peruuta"}, {"OK", "Ångra"}, "OK", mrCancel, mrOK},
    {mbYesNoAll, {"Yes", "No", "All"}, {"Kyllä", "Ei", "Kyllä kaikkiin"},
     {"Ja", "Nej", "Ja på alla"}, "Yes", mrNo, mrYes},
    {mbYesNoAllCancel, {"Yes", "No", "All", "Cancel"}, {"Kyllä", "Ei", "Kyllä kaikkiin", "Peruuta"},
     {"Ja", "Nej", "Ja på alla", "Ångra"}, "Yes", mrCancel, mrYes},
};

} // namespace

TEST(MessageDialog, ButtonSetsOrderCaptionsAndRoles)
{
    for (const SetCase &c : kSets) {
        SCOPED_TRACE(testing::Message() << "set " << c.set);
        auto fi = makeDialog("Teksti", "Huomio", mtInformation, c.set, 0, TMsgDlgKieli::Suomi);
        auto sv = makeDialog("Teksti", "Obs", mtInformation, c.set, 0, TMsgDlgKieli::Ruotsi);
        // The third language has no captions of its own: each button is there, but with an empty
        // text.
        auto muu = makeDialog("Teksti", "Huomio", mtInformation, c.set, 0, TMsgDlgKieli::Muu);
        EXPECT_EQ(names(*fi), c.names);
        EXPECT_EQ(captions(*fi), c.fi);
        EXPECT_EQ(captions(*sv), c.sv);
        EXPECT_EQ(captions(*muu), QStringList(QList<QString>(c.names.size(), QString())));
        ASSERT_TRUE(fi->DefaultButton());
        EXPECT_EQ(fi->DefaultButton()->objectName(), QLatin1String(c.defaultName));
        EXPECT_TRUE(fi->DefaultButton()->isDefault());
        // isDefault() counts as 0 or 1, so a sum of 1 means that no second button claims the
        // default role.
        int defaults = 0;
        for (QPushButton *b : fi->Buttons())
            defaults += b->isDefault();
        EXPECT_EQ(defaults, 1);
        EXPECT_EQ(fi->CancelResult(), c.escResult);
    }
}

TEST(MessageDialog, EscEnterCloseAndClickResults)
{
    enum Action { Esc, Enter, Close };
    for (const SetCase &c : kSets) {
        for (Action a : {Esc, Enter, Close}) {
            SCOPED_TRACE(testing::Message() << "set " << c.set << " action " << a);
            // A dialog that has been answered keeps its result, so each action gets a new one.
            auto d = makeDialog("Teksti", "Huomio", mtInformation, c.set);
            d->show();
            // Keys go to the focused button, as they would for a user, and to the dialog itself if
            // nothing has the focus.
            QWidget *target = d->focusWidget() ? d->focusWidget() : d.get();
            if (a == Esc)
                keyClick(target, Qt::Key_Escape);
            else if (a == Enter)
                keyClick(target, Qt::Key_Return);
            else
                d->close();
            EXPECT_FALSE(d->isVisible());
            // Closing the window counts the same as Esc for these sets.
            EXPECT_EQ(d->result(), a == Enter ? c.enterResult : c.escResult);
        }
    }
    auto d = makeDialog("Teksti", "Huomio", mtInformation, mbYesNoAllCancel);
    d->show();
    // Neither Esc nor Enter leads to mrAll in the table, so that button is clicked directly.
    button(*d, "All")->click();
    EXPECT_EQ(d->result(), mrAll);
}

TEST(MessageDialog, SetWithoutCancelButtonIgnoresEscButClosesAsCancel)
{
    // Yes and All include no button that could stand for cancelling. Esc is therefore ignored,
    // while closing the window still has to end the dialog and gives mrCancel, a result that none
    // of its buttons has.
    auto d = makeDialog("Teksti", "Huomio", mtInformation, mbYes | mbAll);
    EXPECT_EQ(d->CancelButton(), nullptr);
    d->show();
    keyClick(d.get(), Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    d->close();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), mrCancel);
}

TEST(MessageDialog, FocusIndexPicksTheButtonAndSpacePressesIt)
{
    // Index 1 is the second button, No.
    auto d = makeDialog("Siirretäänkö ?", "Huomio", mtInformation, mbYesNo, 1);
    ASSERT_TRUE(d->FocusButton());
    EXPECT_EQ(d->FocusButton()->objectName(), "No");
    d->show();
    // The chosen button must really hold the focus once the dialog is shown, not just be reported
    // by FocusButton().
    EXPECT_EQ(d->focusWidget(), d->FocusButton());
    keyClick(d->FocusButton(), Qt::Key_Space);
    EXPECT_EQ(d->result(), mrNo);

    // Enter on the focused No answers No, not the default Yes.
    auto e = makeDialog("Siirretäänkö ?", "Huomio", mtInformation, mbYesNo, 1);
    e->show();
    keyClick(e->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(e->result(), mrNo);

    // An index past the last button picks none; it is not moved back to the last one.
    auto beyond = makeDialog("Teksti", "Huomio", mtInformation, mbOK, 5);
    EXPECT_EQ(beyond->FocusButton(), nullptr);
}

TEST(MessageDialog, LayoutFollowsTextCaptionAndButtons)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    // The whole screen, not the part left free by panels, is the basis of the width limit and the
    // centring below.
    const QRect sr = screen->geometry();

    // A short text with a short caption and OK alone: the narrowest dialog.
    for (int type : {int(mtInformation), int(mtCustom)}) {
        // The minimum width of 150 holds with an icon and without one, so the icon alone doesn't
        // widen the dialog.
        auto d = makeDialog("A", "B", type, mbOK);
        EXPECT_EQ(d->width(), 150) << "type " << type;
        EXPECT_GE(d->height(), 55);
    }

    // A long caption widens the dialog to the caption's width + 50.
    const QString longCaption(60, QLatin1Char('W'));
    auto wide = makeDialog("A", longCaption, mtInformation, mbOK);
    // Measured with the dialog's own font, since the width in pixels depends on the fonts of the
    // machine.
    EXPECT_EQ(wide->width(), QFontMetrics(wide->font()).horizontalAdvance(longCaption) + 50);

    // A long text wraps within half the screen.
    QString longText;
    for (int i = 0; i < 60; ++i)
        longText += QStringLiteral("sana%1 ").arg(i);
    auto wrapped = makeDialog(longText, "Huomio", mtInformation, mbOK);
    const QLabel *label = wrapped->MessageLabel();
    const QFontMetrics fm(wrapped->font());
    EXPECT_LE(label->width(), sr.width() / 2);
    // More than two line heights prove that the text was wrapped and not cut at the width limit.
    EXPECT_GT(label->height(), fm.height() * 2);

    // So does a path without blanks: no text runs past the box.
    auto path = makeDialog("Korvataanko tiedosto\r/" + QString(300, QLatin1Char('x')) + " ?",
                           "Huomio", mtInformation, mbYesNo);
    EXPECT_LE(path->MessageLabel()->width(), sr.width() / 2);
    EXPECT_LE(path->width(), sr.width());

    // Buttons: 77 x 28 where the captions fit, 8 apart, the row centred, 20 below the text;
    // dialog centred on screen.
    auto lyhyet = makeDialog("Teksti", "Huomio", mtInformation, mbYesNo);
    for (const QPushButton *b : lyhyet->Buttons())
        EXPECT_EQ(b->size(), QSize(77, 28));
    // The close question's "Kyllä kaikkiin" is wider than 77: the row takes one width that
    // holds every caption.
    auto d = makeDialog("Kartan \" A \"\rtiedoissa on muutoksia. Talletetaanko ?", "Huomio",
                        mtInformation, mbYesNoAllCancel);
    // From here on the positions are checked from the first button outwards: equal sizes, equal y,
    // fixed gaps, then the margins and the height of the dialog.
    const auto &bs = d->Buttons();
    ASSERT_EQ(bs.size(), 4);
    const int w = bs[0]->width();
    for (int i = 0; i < bs.size(); ++i) {
        EXPECT_EQ(bs[i]->size(), QSize(w, 28));
        // The common width leaves at least 6 pixels on both sides of the widest caption.
        EXPECT_GE(w, bs[i]->fontMetrics().horizontalAdvance(bs[i]->text()) + 2 * 6) << qPrintable(bs[i]->text());
        EXPECT_EQ(bs[i]->y(), bs[0]->y());
        if (i > 0) {
            // Neighbours start w + 8 apart, so four buttons make a row of 4w + 24.
            EXPECT_EQ(bs[i]->x(), bs[i - 1]->x() + w + 8);
        }
    }
    EXPECT_GT(w, 77) << "\"Kyllä kaikkiin\" needs more than 77";
    const int leftMargin = bs.front()->x();
    const int rightMargin = d->width() - (bs.back()->x() + bs.back()->width());
    // An odd remainder can't be halved evenly: 41 spare pixels split into 20 and 21, hence the
    // tolerance of 1.
    EXPECT_LE(std::abs(leftMargin - rightMargin), 1);
    const QLabel *msg = d->MessageLabel();
    // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row below it,
    // and 20 is the gap. A box from y 10 with height 32 has bottom() 41 and puts the buttons at
    // 62. The lower of text and icon decides.
    EXPECT_EQ(bs[0]->y(), std::max(msg->geometry().bottom(), d->IconLabel()->geometry().bottom()) + 1 + 20);
    // Below the 28 pixel buttons there is a margin of 8.
    EXPECT_EQ(d->height(), bs[0]->y() + 28 + 8);
    // A carriage return in the message is a line break and reaches the label as a newline.
    EXPECT_EQ(msg->text(), "Kartan \" A \"\ntiedoissa on muutoksia. Talletetaanko ?");
    // The origin of the screen is added because a primary screen need not start at 0, 0. The
    // tolerance again covers the halving of odd sizes.
    EXPECT_LE(std::abs(d->x() + d->width() / 2 - (sr.x() + sr.width() / 2)), 1);
    EXPECT_LE(std::abs(d->y() + d->height() / 2 - (sr.y() + sr.height() / 2)), 1);
}

TEST(MessageDialog, IconByTypeAndVerticalCentring)
{
    // 17 is not one of the named types: such a value gives a dialog without an icon, as mtCustom
    // does.
    const struct {
        int type;
        bool icon;
    } cases[] = {{mtWarning, true}, {mtError, true}, {mtInformation, true},
                 {mtConfirmation, true}, {mtCustom, false}, {17, false}};
    for (const auto &c : cases) {
        auto d = makeDialog("Yksi rivi", "Huomio", c.type, mbOK);
        EXPECT_EQ(d->IconLabel() != nullptr, c.icon) << "type " << c.type;
        const QLabel *msg = d->MessageLabel();
        if (c.icon) {
            // One line is lower than the icon: the label sits on the icon's middle, right of it.
            const QRect icon = d->IconLabel()->geometry();
            EXPECT_EQ(icon.topLeft(), QPoint(10, 10));
            // right() is the last column of the icon, so + 1 gives the first free column, and the
            // gap to the text is 15.
            EXPECT_EQ(msg->x(), icon.right() + 1 + 15);
            EXPECT_LE(std::abs(msg->geometry().center().y() - icon.center().y()), 1);
        } else {
            // Without an icon the text moves into the corner where the icon would be.
            EXPECT_EQ(msg->pos(), QPoint(10, 10));
        }
    }
    // A text taller than the icon: the label at the top, the icon on its middle.
    auto tall = makeDialog("1\r2\r3\r4\r5", "Huomio", mtInformation, mbOK);
    // Here the roles change: the text keeps the top margin of 10 and the icon is centred on it.
    EXPECT_EQ(tall->MessageLabel()->y(), 10);
    EXPECT_LE(std::abs(tall->MessageLabel()->geometry().center().y() -
                       tall->IconLabel()->geometry().center().y()),
              1);
}

TEST(MessageDialog, EmptyCaptionShowsTheProgramTitle)
{
    // The title is shared by the whole program, so the old one is kept and put back. The checks in
    // between are EXPECTs, because a failed ASSERT would return before the title is restored.
    const QString old = ProgramTitle();
    SetProgramTitle("Velmora Pro");
    auto d = makeDialog("Teksti", "", mtInformation, mbOK);
    EXPECT_EQ(d->windowTitle(), "Velmora Pro");
    EXPECT_EQ(makeDialog("Teksti", "Oma", mtInformation, mbOK)->windowTitle(), "Oma");
    SetProgramTitle(old);
}

TEST(MessageDialog, ModalRunRestoresTheCallersCursor)
{
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Starts as the busy shape, so the check for the arrow fails if the timer below never runs.
    Qt::CursorShape during = Qt::BusyCursor;
    bool found = false;
    // ExecMessageDialog blocks, so the dialog can be watched and answered only from its own event
    // loop. The timer is set before the call and fires once that loop runs. The captured locals
    // are still alive then, since this function is waiting in the call.
    QTimer::singleShot(0, [&] {
        during = QGuiApplication::overrideCursor()->shape();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *f = dynamic_cast<TMessageForm *>(w); f && f->isVisible()) {
                found = true;
                // Esc ends the modal loop, and for a Yes/No set it answers No, which is the mrNo
                // expected below.
                keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_Escape);
            }
        }
    });
    // Safety net: never leave the test waiting on the modal loop.
    QTimer::singleShot(3000, [] {
        // Captures nothing, because this timer may fire after the test function has returned.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = dynamic_cast<TMessageForm *>(w); f && f->isVisible())
                f->reject();
    });
    TMessageDlgCall call;
    call.Msg = "Oletko varma ?";
    call.Caption = "Huomio";
    call.Buttons = mbYesNo;
    call.ButtonCaptions = MsgDlgCaptions(TMsgDlgKieli::Suomi);
    // Called directly because MessageDlg would not open a dialog here: offscreen and without a
    // responder it returns at once.
    EXPECT_EQ(ExecMessageDialog(call), mrNo);
    EXPECT_TRUE(found);
    EXPECT_EQ(during, Qt::ArrowCursor);
    // The dialog must take away its own cursor and no more. With an empty cursor stack
    // overrideCursor() is null, hence the ASSERT before the shape is read.
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // Removes the busy cursor set at the start, so that later tests don't inherit it.
    QGuiApplication::restoreOverrideCursor();
}

TEST(MessageDialogCall, ResponderSeesEveryCallAndAnswers)
{
    vl_test::MessageRecorder outer;
    {
        vl_test::MessageRecorder rec;
        // Answers are handed out in order, and after the list is used up the default applies: the
        // three calls below get mrAll, mrCancel and mrNo. An answer is not checked against the
        // buttons, as mrCancel for an OK-only call shows.
        rec.answer({mrAll, mrCancel});
        rec.setDefaultAnswer(mrNo);
        EXPECT_EQ(MessageDlg("a\rb", "Huomio", mtError, mbYesNoAllCancel, 1), mrAll);
        EXPECT_EQ(MessageDlg("c", "Obs", mtInformation, mbOK, 0,
                             MsgDlgCaptions(TMsgDlgKieli::Ruotsi)),
                  mrCancel);
        EXPECT_EQ(MessageDlg("d", "", mtCustom, mbYesNo, 0), mrNo);
        // Must stop the test on failure, since calls() is indexed next.
        ASSERT_EQ(rec.count(), 3);
        const TMessageDlgCall &c = rec.calls()[0];
        EXPECT_EQ(c.Msg, "a\rb");
        EXPECT_EQ(c.Caption, "Huomio");
        EXPECT_EQ(c.DlgType, mtError);
        EXPECT_EQ(c.Buttons, mbYesNoAllCancel);
        EXPECT_EQ(c.FocusIndex, 1);
        // ShownCaptions gives the captions of the buttons in the set, in button order. No captions
        // were passed in this call, so they are the Finnish defaults.
        EXPECT_EQ(c.ShownCaptions(), QStringList({"Kyllä", "Ei", "Kyllä kaikkiin", "Peruuta"}));
        EXPECT_EQ(rec.calls()[1].ShownCaptions(), QStringList({"OK"}));
        EXPECT_EQ(rec.texts(), QStringList({"a\rb", "c", "d"}));
    }
    // The inner recorder put the outer one back.
    MessageDlg("e", "Huomio", mtInformation, mbOK, 0);
    // One call and not four: while the inner recorder was in place, the outer one saw nothing.
    EXPECT_EQ(outer.count(), 1);
}

TEST(MessageDialogCall, CaptionSourceGivesTheDefaultCaptions)
{
    vl_test::MessageRecorder rec;
    // The source is asked for calls that pass no captions of their own. An empty function removes
    // it and brings the Finnish captions back, which the second call checks.
    SetMsgDlgCaptionSource([] { return MsgDlgCaptions(TMsgDlgKieli::Ruotsi); });
    MessageDlg("x", "Obs", mtInformation, mbYesNo, 0);
    SetMsgDlgCaptionSource({});
    MessageDlg("x", "Huomio", mtInformation, mbYesNo, 0);
    ASSERT_EQ(rec.count(), 2);
    EXPECT_EQ(rec.calls()[0].ShownCaptions(), QStringList({"Ja", "Nej"}));
    EXPECT_EQ(rec.calls()[1].ShownCaptions(), QStringList({"Kyllä", "Ei"}));
}

TEST(MessageDialogCall, WithoutResponderOffscreenAnswersNothingAtOnce)
{
    // Comes before the responder is taken out, so that a failure here returns with the shared
    // state untouched.
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    // With no responder and no one to press a button, a modal loop would never end. The call has
    // to give mrNone without opening one. The old responder is kept for putting back at the end.
    const TMessageDlgResponder old = SetMessageDlgResponder({});
    EXPECT_EQ(MessageDlg("Oletko varma ?", "Huomio", mtInformation, mbYesNo, 0), mrNone);
    SetMessageDlgResponder(old);
}
