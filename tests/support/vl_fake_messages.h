#pragma once
// Recording stand-ins for the message dialog and the instruction panel.
//
//   vl_test::MessageRecorder rec;          // installed until it goes out of scope
//   rec.answer(mrYes);                     // answers are taken in order...
//   rec.setDefaultAnswer(mrNo);            // ...then this one (mrNone at first)
//   Msg_Oletko_Varma();
//   EXPECT_EQ(rec.count(), 1);
//   EXPECT_EQ(rec.last().Msg, ...);  rec.last().ShownCaptions() == {"Kyllä", "Ei"}
//
//   vl_test::OhjeRecorder ohje;            // installed as the instruction panel
//   Ohje_LisaaPiste();  ohje.last() == "Lisää piste;..."
#include "model/vl_ohjeet.h"
#include "platform/vl_messagedlg.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace vl_test {

class MessageRecorder {
public:
    MessageRecorder();  // installs itself as the dialog's responder
    ~MessageRecorder(); // puts back the responder it replaced
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    // Queues answers for the next calls; when the queue is empty the default answer is used.
    void answer(int result) { m_answers.push_back(result); }
    void answer(std::initializer_list<int> results) { m_answers.insert(m_answers.end(), results); }
    void setDefaultAnswer(int result) { m_default = result; }

    const std::vector<TMessageDlgCall> &calls() const { return m_calls; }
    int count() const { return int(m_calls.size()); }
    const TMessageDlgCall &last() const; // fails the test when there was no call
    QStringList texts() const;           // Msg of every call, in order
    void clear() { m_calls.clear(); }

private:
    int respond(const TMessageDlgCall &call);

    std::vector<TMessageDlgCall> m_calls;
    std::deque<int> m_answers;
    int m_default = mrNone;
    TMessageDlgResponder m_previous;
};

// Records every text handed to the instruction panel.
class OhjeRecorder : public IOhjePaneeli {
public:
    OhjeRecorder();  // installs itself as the panel
    ~OhjeRecorder() override; // puts back the panel it replaced
    OhjeRecorder(const OhjeRecorder &) = delete;
    OhjeRecorder &operator=(const OhjeRecorder &) = delete;

    void SetOhjeTeksti(const QString &teksti) override { m_texts << teksti; }

    const QStringList &texts() const { return m_texts; }
    int count() const { return int(m_texts.size()); }
    QString last() const { return m_texts.isEmpty() ? QString() : m_texts.back(); }
    void clear() { m_texts.clear(); }

private:
    QStringList m_texts;
    IOhjePaneeli *m_previous = nullptr;
};

} // namespace vl_test
