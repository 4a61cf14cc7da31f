/*
 * Takes over the message dialog's responder and the instruction panel while a recorder lives; as
 * the destructors put back what was there before, nested recorders must end in reverse order.
 */
#include "support/vl_fake_messages.h"

#include <gtest/gtest.h>

namespace vl_test {

MessageRecorder::MessageRecorder()
{
    m_previous = SetMessageDlgResponder([this](const TMessageDlgCall &c) { return respond(c); });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageDlgResponder(std::move(m_previous));
}

int MessageRecorder::respond(const TMessageDlgCall &call)
{
    m_calls.push_back(call);
    if (m_answers.empty())
        return m_default;
    const int r = m_answers.front();
    m_answers.pop_front();
    return r;
}

const TMessageDlgCall &MessageRecorder::last() const
{
    // Static because the returned reference must outlive the call; ADD_FAILURE fails the test but
    // lets it run on.
    static const TMessageDlgCall none;
    if (m_calls.empty()) {
        ADD_FAILURE() << "no message was shown";
        return none;
    }
    return m_calls.back();
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const TMessageDlgCall &c : m_calls)
        out << c.Msg;
    return out;
}

OhjeRecorder::OhjeRecorder()
{
    m_previous = OhjePaneeli();
    SetOhjePaneeli(this);
}

OhjeRecorder::~OhjeRecorder()
{
    SetOhjePaneeli(m_previous);
}

} // namespace vl_test
