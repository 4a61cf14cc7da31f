#pragma once
// The application-wide set-up the main block does before the main window is made; tests that
// check what the user sees call it too.

#include <QString>

// The program's title as message boxes show it.
inline const QString Ohjelman_Nimi = QStringLiteral("Velmora Pro");

// Sets the message boxes' title to Ohjelman_Nimi and leaves the application display name
// unset: Qt would append it to the main window's exact title. Installs the dialog seam of the
// lower folders' dialogs.
void AlustaSovellus();
