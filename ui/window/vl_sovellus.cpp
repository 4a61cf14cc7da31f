#include "ui/window/vl_sovellus.h"

#include "platform/vl_messagedlg.h"

void AlustaSovellus()
{
    SetProgramTitle(Ohjelman_Nimi);
}
