#pragma once
// The program's one modal message dialog.
//
// MessageDlg(text, caption, type, buttons, focus) shows our own dialog with the buttons in a
// fixed left-to-right order and returns the number of the button pressed (6 Yes, 7 No, 1 OK,
// 2 Cancel, 12 All). A CR (13) in the text is a line break. An empty caption shows the
// application's title.
//
// Tests install a responder that receives every call and answers it, so no test waits on a
// modal loop. Without a responder, on a platform that cannot show windows (no QApplication,
// the "offscreen" or "minimal" platform) or off the GUI thread, MessageDlg logs the call and
// returns 0, the result of no button.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

// Dialog types: icon and sound.
enum TMsgDlgType : int {
    mtWarning = 0,      // exclamation
    mtError = 1,        // stop
    mtInformation = 2,  // asterisk
    mtConfirmation = 3, // question
    mtCustom = 4,       // no icon, default beep
};

// Button set: one bit per button, in creation (and left-to-right) order.
using TMsgDlgButtons = uint16_t;
enum : TMsgDlgButtons {
    mbYes = 0x001,
    mbNo = 0x002,
    mbOK = 0x004,
    mbAbort = 0x008,
    mbRetry = 0x010,
    mbIgnore = 0x020,
    mbAll = 0x040,
    mbCancel = 0x080,
    mbHelp = 0x100,
};
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;                           // 3
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;                     // 132
constexpr TMsgDlgButtons mbYesNoAll = mbYes | mbNo | mbAll;                // 67
constexpr TMsgDlgButtons mbYesNoAllCancel = mbYes | mbNo | mbAll | mbCancel; // 195

// Results.
enum : int {
    mrNone = 0,
    mrOK = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 12,
};

constexpr int MsgDlgButtonCount = 9;
// Captions of the nine buttons, indexed by bit number (Yes, No, OK, Abort, Retry, Ignore, All,
// Cancel, Help).
using TMsgDlgCaptions = std::array<QString, MsgDlgButtonCount>;

// The button captions of the program's languages; the third language has none.
enum class TMsgDlgKieli { Suomi, Ruotsi, Muu };
TMsgDlgCaptions MsgDlgCaptions(TMsgDlgKieli kieli);

// Where MessageDlg without explicit captions takes them (the model installs one that follows
// the chosen language). Until set, or after setting an empty function, the Finnish captions.
void SetMsgDlgCaptionSource(std::function<TMsgDlgCaptions()> source);
TMsgDlgCaptions CurrentMsgDlgCaptions();

// The program's title, the caption of a message box given none. The main block sets it; the
// application display name stays unset (Qt would append it to the main window's title).
void SetProgramTitle(const QString &title);
QString ProgramTitle();

// Button name ("Yes", "No", "OK", ...) and result of a bit number 0..8.
QString MsgDlgButtonName(int bit);
int MsgDlgButtonResult(int bit);

int MessageDlg(const QString &Msg, const QString &Caption, int DlgType, TMsgDlgButtons Buttons,
               uint8_t FocusIndex);
int MessageDlg(const QString &Msg, const QString &Caption, int DlgType, TMsgDlgButtons Buttons,
               uint8_t FocusIndex, const TMsgDlgCaptions &ButtonCaptions);

// One call as a responder sees it.
struct TMessageDlgCall {
    QString Msg;
    QString Caption;
    int DlgType = mtInformation;
    TMsgDlgButtons Buttons = mbOK;
    uint8_t FocusIndex = 0;
    TMsgDlgCaptions ButtonCaptions;

    // Captions of the buttons in the set, left to right.
    QStringList ShownCaptions() const;
};

using TMessageDlgResponder = std::function<int(const TMessageDlgCall &)>;
// Installs a responder (an empty function removes it); returns the one it replaces.
TMessageDlgResponder SetMessageDlgResponder(TMessageDlgResponder responder);

// The dialog itself. Built by CreateMessageDialog with the layout in pixels; result() after
// exec() is the program's number of the button pressed. Esc presses the cancel button; the
// title-bar close gives the cancel button's result (Cancel when the set has no cancel button).
class TMessageForm : public QDialog {
public:
    explicit TMessageForm(const TMessageDlgCall &call);

    QLabel *MessageLabel() const { return m_message; }
    QLabel *IconLabel() const { return m_image; } // nullptr for mtCustom
    // The buttons of the set, left to right.
    const QList<QPushButton *> &Buttons() const { return m_buttons; }
    QPushButton *DefaultButton() const { return m_default; }
    QPushButton *CancelButton() const { return m_cancel; } // nullptr when none
    QPushButton *FocusButton() const { return m_focus; }   // nullptr when FocusIndex is beyond
    int CancelResult() const;

    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QLabel *m_message = nullptr;
    QLabel *m_image = nullptr;
    QList<QPushButton *> m_buttons;
    QPushButton *m_default = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_focus = nullptr;
};

// The dialog for a call, laid out and centred on the primary screen, not shown (caller owns).
TMessageForm *CreateMessageDialog(const TMessageDlgCall &call);
// Shows the real dialog modally whatever the platform (arrow cursor while it runs, the type's
// sound); the responder is not consulted. Returns the result.
int ExecMessageDialog(const TMessageDlgCall &call);
