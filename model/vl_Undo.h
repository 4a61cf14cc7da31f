#pragma once
// Generic undo stack: a linear list of commands with a current position.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One undoable command. The stack owns submitted items and frees them.
class TUndoItem {
public:
    TUndoItem() = default;
    TUndoItem(const TUndoItem &) = delete;
    TUndoItem &operator=(const TUndoItem &) = delete;
    virtual ~TUndoItem() = default;

    virtual QString GetUndoDescription() const { return QStringLiteral("Undo last action"); }
    virtual QString GetShortUndoDescription() const { return QStringLiteral("Undo last"); }
    virtual QString GetRedoDescription() const { return QStringLiteral("Redo last action"); }
    virtual QString GetShortRedoDescription() const { return QStringLiteral("Redo last"); }
    virtual QString GetUndoMenuText() const { return QStringLiteral("&Undo"); }
    virtual QString GetRedoMenuText() const { return QStringLiteral("&Redo"); }

    QString UndoDescription() const { return GetUndoDescription(); }
    QString ShortUndoDescription() const { return GetShortUndoDescription(); }
    QString RedoDescription() const { return GetRedoDescription(); }
    QString ShortRedoDescription() const { return GetShortRedoDescription(); }
    QString UndoMenuText() const { return GetUndoMenuText(); }
    QString RedoMenuText() const { return GetRedoMenuText(); }

    virtual void DoCommand() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

enum class TStackStatus { ssFull, ssNotFull };

// The stack keeps its items oldest first. Items after CurrentUndo are the redo items.
// Items enter only through Submit and leave only through Clear, DeleteAndFree and the
// dropping rules of Submit; there is no other way to edit the list.
class TUndoStack {
public:
    static constexpr int32_t MaxCapacity = 0x7FFFFFF;

    explicit TUndoStack(int32_t AMaxItems);
    TUndoStack(const TUndoStack &) = delete;
    TUndoStack &operator=(const TUndoStack &) = delete;
    ~TUndoStack();

    // Runs the item's DoCommand, frees the redo items (newest first), drops the oldest
    // item when the stack is full (then ssFull) and appends the item. A null item is ignored.
    TStackStatus Submit(std::unique_ptr<TUndoItem> item);
    void Undo(int32_t Num = 1);
    void Redo(int32_t Num = 1);
    // Frees every item, newest first; CurrentUndo becomes -1. Asked for from inside an
    // item's Undo or Redo, it runs as soon as that item returns.
    void Clear();
    // Frees the item at index and removes it; an index out of range is ignored.
    void DeleteAndFree(int32_t index);

    int32_t MaxItems() const { return FMaxItems; }
    int32_t Count() const { return int32_t(FItems.size()); }
    int32_t CurrentUndo() const { return FCurrentUndo; }
    const TUndoItem *Items(int32_t index) const;
    TUndoItem *CurrentItem() const;
    TUndoItem *CurrentRedoItem() const;
    bool CanUndo() const { return FCurrentUndo >= 0; }
    bool CanRedo() const { return FCurrentUndo + 1 < Count(); }

private:
    void freeFrom(int32_t first); // frees items first..last, newest first

    int32_t FMaxItems;
    int32_t FCurrentUndo = -1;
    std::vector<std::unique_ptr<TUndoItem>> FItems;
    void finishBusy();
    bool FBusy = false;         // an item's Undo/Redo is running
    bool FClearPending = false; // Clear asked for while busy: done when the item returns
};

// The program's one undo stack, room for 100 commands.
extern TUndoStack g_UndoStack;
