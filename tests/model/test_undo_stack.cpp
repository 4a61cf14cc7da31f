// The generic undo stack: ownership, capacity, undo/redo positions and clear order.
#include "model/vl_Undo.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records every call and its own destruction in a shared log.
struct Log {
    // An entry is the method name plus the item's id, such as "undo2", in the order run, so one
    // vector comparison checks both which items were called and in what order.
    std::vector<std::string> calls;
    // Ids in order of destruction, with -1 standing for a ReentrantItem. Items write here from
    // their destructors, so a Log has to be declared before the stack that owns them and so
    // outlive it.
    std::vector<int> freed;
};

class CountingItem : public TUndoItem {
public:
    CountingItem(Log &log, int id) : log(log), id(id) {}
    ~CountingItem() override { log.freed.push_back(id); }
    void DoCommand() override { log.calls.push_back("do" + std::to_string(id)); }
    void Undo() override { log.calls.push_back("undo" + std::to_string(id)); }
    void Redo() override { log.calls.push_back("redo" + std::to_string(id)); }
    Log &log;
    int id;
};

// Calls back into the stack from inside its own undo.
class ReentrantItem : public TUndoItem {
public:
    ReentrantItem(TUndoStack &s, Log &log, bool clear) : s(s), log(log), clear(clear) {}
    ~ReentrantItem() override { log.freed.push_back(-1); }
    void DoCommand() override {}
    void Undo() override
    {
        // Both branches call the stack while its own Undo is still running this item.
        if (clear)
            s.Clear();
        else
            s.Submit(std::make_unique<CountingItem>(log, 99));
        // This reads a member after the call back into the stack, so the item must still exist
        // here. A Clear that freed it at once would leave this line working on a destroyed object.
        log.calls.push_back("reentrant");
    }
    void Redo() override {}
    TUndoStack &s;
    Log &log;
    bool clear;
};

class UndoStackTest : public vl_test::GlobalsTest {};

TEST_F(UndoStackTest, SubmitBeyondCapacityDropsOldest)
{
    Log log;
    TUndoStack s(100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(s.Submit(std::make_unique<CountingItem>(log, i)), TStackStatus::ssNotFull);
    EXPECT_TRUE(log.freed.empty());
    // The 101st item is accepted and run although the status is ssFull. Id 0 is freed to make room
    // and the rest move down one, so id 1 sits at index 0 and id 100 at index 99.
    EXPECT_EQ(s.Submit(std::make_unique<CountingItem>(log, 100)), TStackStatus::ssFull);
    EXPECT_EQ(s.Count(), 100);
    EXPECT_EQ(s.CurrentUndo(), 99);
    EXPECT_EQ(log.freed, std::vector<int>{0});
    EXPECT_EQ(static_cast<const CountingItem *>(s.Items(0))->id, 1);
    EXPECT_EQ(static_cast<CountingItem *>(s.CurrentItem())->id, 100);
    EXPECT_EQ(log.calls.back(), "do100");
}

TEST_F(UndoStackTest, SubmitAfterUndoFreesRedoItemsNewestFirst)
{
    Log log;
    TUndoStack s(10);
    for (int i = 0; i < 4; ++i)
        s.Submit(std::make_unique<CountingItem>(log, i));
    // Four submits leave the position at 3, and two undos bring it to 1 with ids 2 and 3 left to
    // redo.
    s.Undo(2);
    EXPECT_EQ(s.CurrentUndo(), 1);
    EXPECT_EQ(static_cast<CountingItem *>(s.CurrentRedoItem())->id, 2);
    log.calls.clear();
    s.Submit(std::make_unique<CountingItem>(log, 9));
    // DoCommand runs before the redo items go.
    EXPECT_EQ(log.calls, std::vector<std::string>{"do9"});
    // The redo items go from the top down. Two items remain below, so the new one lands at index 2
    // and the count is 3.
    EXPECT_EQ(log.freed, (std::vector<int>{3, 2}));
    EXPECT_EQ(s.Count(), 3);
    EXPECT_EQ(s.CurrentUndo(), 2);
    EXPECT_EQ(s.CurrentRedoItem(), nullptr);
}

TEST_F(UndoStackTest, UndoAndRedoCounts)
{
    struct Case {
        const char *name;
        int submits, undos, redos;
        std::vector<std::string> calls;
        int current;
    };
    // In "undo then redo fewer" three submits put the position at 2, three undos take it to -1,
    // and two redos run items 0 and 1 and end at 1.
    const std::vector<Case> cases = {
        {"undo more than held stops at the bottom", 2, 5, 0, {"undo1", "undo0"}, -1},
        {"redo with nothing to redo does nothing", 2, 0, 3, {}, 1},
        {"undo then redo fewer", 3, 3, 2, {"undo2", "undo1", "undo0", "redo0", "redo1"}, 1},
        {"redo more than undone", 3, 1, 4, {"undo2", "redo2"}, 2},
        {"empty stack", 0, 1, 1, {}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        TUndoStack s(10);
        for (int i = 0; i < c.submits; ++i)
            s.Submit(std::make_unique<CountingItem>(log, i));
        log.calls.clear();
        s.Undo(c.undos);
        s.Redo(c.redos);
        EXPECT_EQ(log.calls, c.calls);
        EXPECT_EQ(s.CurrentUndo(), c.current);
        EXPECT_EQ(s.Count(), c.submits);
        // Moving the position frees nothing. This has to be checked while the stack is alive,
        // since its destructor frees the items into the same log.
        EXPECT_TRUE(log.freed.empty());
    }
}

TEST_F(UndoStackTest, ClearFreesNewestFirstAndResets)
{
    Log log;
    TUndoStack s(10);
    for (int i = 0; i < 3; ++i)
        s.Submit(std::make_unique<CountingItem>(log, i));
    // One undo puts item 2 among the redo items, which shows that Clear frees those as well.
    s.Undo(1);
    s.Clear();
    EXPECT_EQ(log.freed, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(s.CurrentUndo(), -1);
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(s.CurrentItem(), nullptr);
    EXPECT_EQ(s.CurrentRedoItem(), nullptr);
    const size_t calls = log.calls.size();
    s.Undo(1);
    s.Redo(1);
    EXPECT_EQ(log.calls.size(), calls);
}

TEST_F(UndoStackTest, DeleteAndFreeKeepsPositionOnSameItem)
{
    Log log;
    TUndoStack s(10);
    for (int i = 0; i < 4; ++i)
        s.Submit(std::make_unique<CountingItem>(log, i));
    s.Undo(1); // current is item 2
    // Removing an index below the position shifts the current item from index 2 to 1, so the
    // position has to step down with it.
    s.DeleteAndFree(0);
    EXPECT_EQ(log.freed, std::vector<int>{0});
    EXPECT_EQ(static_cast<CountingItem *>(s.CurrentItem())->id, 2);
    // Indexes beyond either end are ignored, and the count stays at 3.
    s.DeleteAndFree(7);
    s.DeleteAndFree(-1);
    EXPECT_EQ(s.Count(), 3);
}

TEST_F(UndoStackTest, CapacityIsBounded)
{
    // A huge request is cut to an upper bound one hex digit shorter.
    EXPECT_EQ(TUndoStack(0x7FFFFFFF).MaxItems(), 0x7FFFFFF);
    Log log;
    // A capacity of 0 acts as 1: the first item is kept, and the second pushes it out and reports
    // ssFull.
    TUndoStack s(0);
    s.Submit(std::make_unique<CountingItem>(log, 0));
    EXPECT_EQ(s.Submit(std::make_unique<CountingItem>(log, 1)), TStackStatus::ssFull);
    EXPECT_EQ(s.Count(), 1);
}

TEST_F(UndoStackTest, ReentrantCallsFromAnItemAreSafe)
{
    {
        // A clear asked for by an item's undo waits until the item returns and stops the run.
        Log log;
        TUndoStack s(10);
        s.Submit(std::make_unique<CountingItem>(log, 0));
        s.Submit(std::make_unique<ReentrantItem>(s, log, true));
        // Two undos are asked for, but the run ends after the top item, so "undo0" never follows
        // "reentrant" in the log.
        s.Undo(2);
        EXPECT_EQ(log.calls.back(), "reentrant");
        EXPECT_EQ(s.Count(), 0);
        EXPECT_EQ(s.CurrentUndo(), -1);
        EXPECT_EQ(log.freed, (std::vector<int>{-1, 0}));
    }
    {
        // Undo never records: a submit from inside is dropped.
        Log log;
        TUndoStack s(10);
        s.Submit(std::make_unique<ReentrantItem>(s, log, false));
        s.Undo(1);
        EXPECT_EQ(s.Count(), 1);
        // The dropped item is still freed by the refused submit. The ReentrantItem stays on the
        // stack, so no -1 appears yet.
        EXPECT_EQ(log.freed, std::vector<int>{99});
    }
}

TEST_F(UndoStackTest, GlobalStackHoldsHundredAndBaseTexts)
{
    EXPECT_EQ(g_UndoStack.MaxItems(), 100);
    EXPECT_EQ(g_UndoStack.Count(), 0);
    Log log;
    // CountingItem overrides none of the text methods, so these are the defaults of TUndoItem.
    CountingItem item(log, 0);
    EXPECT_EQ(item.UndoDescription(), "Undo last action");
    EXPECT_EQ(item.ShortUndoDescription(), "Undo last");
    EXPECT_EQ(item.RedoDescription(), "Redo last action");
    EXPECT_EQ(item.ShortRedoDescription(), "Redo last");
    EXPECT_EQ(item.UndoMenuText(), "&Undo");
    EXPECT_EQ(item.RedoMenuText(), "&Redo");
}

} // namespace
