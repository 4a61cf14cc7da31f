#pragma once
// A radio group as the forms use it: the group box's radio buttons in their order, the index
// of the checked one (-1 when none) and checking one by index.
#include <QGroupBox>
#include <QList>
#include <QRadioButton>

namespace vl {

inline QList<QRadioButton *> RadioNapit(QGroupBox *ryhma)
{
    return ryhma->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
}

inline int RadioIndeksi(QGroupBox *ryhma)
{
    const QList<QRadioButton *> napit = RadioNapit(ryhma);
    for (int i = 0; i < napit.size(); ++i)
        if (napit[i]->isChecked())
            return i;
    return -1;
}

// An index outside the items leaves every button up.
inline void AsetaRadioIndeksi(QGroupBox *ryhma, int indeksi)
{
    const QList<QRadioButton *> napit = RadioNapit(ryhma);
    for (QRadioButton *b : napit)
        b->setAutoExclusive(false);
    for (int i = 0; i < napit.size(); ++i)
        napit[i]->setChecked(i == indeksi);
    for (QRadioButton *b : napit)
        b->setAutoExclusive(true);
}

} // namespace vl
