/*
 * Keeps executed commands in one list, with a position that separates what can be undone from what
 * can be redone. Submitting runs a command and cuts off the redo tail, while undoing and redoing
 * move the position along the list. During either of them FBusy turns away nested submits, undos
 * and redos, and a nested Clear waits until the running item has returned.
 */
#include "model/vl_Undo.h"

#include <algorithm>

TUndoStack g_UndoStack(100);

TUndoStack::TUndoStack(int32_t AMaxItems)
    : FMaxItems(std::clamp<int32_t>(AMaxItems, 1, MaxCapacity))
{
}

TUndoStack::~TUndoStack()
{
    Clear();
}

void TUndoStack::freeFrom(int32_t first)
{
    while (Count() > first) {
        // Moved out first, so that the item is destroyed at the end of the round, when the list no
        // longer holds it.
        std::unique_ptr<TUndoItem> item = std::move(FItems.back());
        FItems.pop_back();
    }
}

TStackStatus TUndoStack::Submit(std::unique_ptr<TUndoItem> item)
{
    if (!item)
        return TStackStatus::ssNotFull;
    if (FBusy) {
        // Undo and redo never record; an item submitted from inside one would free
        // the running item with the redo items.
        return TStackStatus::ssNotFull;
    }
    item->DoCommand();
    if (FCurrentUndo < Count() - 1)
        freeFrom(FCurrentUndo + 1);
    TStackStatus status = TStackStatus::ssNotFull;
    // Room is made before the append: with 100 of 100 items the oldest goes, FCurrentUndo drops
    // from 99 to 98, and the append brings it back to 99.
    if (Count() >= FMaxItems) {
        DeleteAndFree(0); // the oldest
        status = TStackStatus::ssFull;
    }
    FItems.push_back(std::move(item));
    FCurrentUndo = Count() - 1;
    return status;
}

void TUndoStack::Undo(int32_t Num)
{
    if (FBusy)
        return;
    FBusy = true;
    for (int32_t i = 0; i < Num && !FClearPending && FCurrentUndo >= 0 && FCurrentUndo < Count(); ++i) {
        FItems[size_t(FCurrentUndo)]->Undo();
        --FCurrentUndo;
    }
    finishBusy();
}

void TUndoStack::Redo(int32_t Num)
{
    if (FBusy)
        return;
    FBusy = true;
    for (int32_t i = 0; i < Num && !FClearPending; ++i) {
        if (FCurrentUndo + 1 < Count()) {
            FItems[size_t(FCurrentUndo + 1)]->Redo();
            ++FCurrentUndo;
        }
    }
    finishBusy();
}

void TUndoStack::finishBusy()
{
    // Must be reset before the call below, since Clear would otherwise only set the pending flag
    // again.
    FBusy = false;
    if (FClearPending) {
        FClearPending = false;
        Clear();
    }
}

void TUndoStack::Clear()
{
    if (FBusy) {
        FClearPending = true;
        return;
    }
    freeFrom(0);
    FCurrentUndo = -1;
}

void TUndoStack::DeleteAndFree(int32_t index)
{
    if (index < 0 || index >= Count())
        return;
    std::unique_ptr<TUndoItem> item = std::move(FItems[size_t(index)]);
    FItems.erase(FItems.begin() + index);
    // With the position at 4, removing item 2 shifts the current item to index 3.
    if (index <= FCurrentUndo)
        --FCurrentUndo;
}

const TUndoItem *TUndoStack::Items(int32_t index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return FItems[size_t(index)].get();
}

TUndoItem *TUndoStack::CurrentItem() const
{
    if (FCurrentUndo < 0 || FCurrentUndo >= Count())
        return nullptr;
    return FItems[size_t(FCurrentUndo)].get();
}

TUndoItem *TUndoStack::CurrentRedoItem() const
{
    if (FCurrentUndo + 1 >= Count())
        return nullptr;
    return FItems[size_t(FCurrentUndo + 1)].get();
}
