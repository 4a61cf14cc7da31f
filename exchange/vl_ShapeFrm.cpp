/*
 * Shows the attributes of one figure as a two-column grid and writes edited values back when the
 * user agrees. SetData and hideEvent both call Talleta first, so edits are settled before the
 * figure is replaced or let go. The form owns neither the layer nor the figure, and Talleta uses
 * the pointers only after kuvioOlemassa has found them in the open map.
 */
#include "exchange/vl_ShapeFrm.h"

#include "model/vl_global.h"
#include "model/vl_kuviot.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "platform/vl_messagedlg.h"

#include <QHeaderView>
#include <QTableWidgetItem>

Tvl_ShapeForm::Tvl_ShapeForm(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setupUi(this);
    ShapeDBFgrid->setColumnWidth(0, 100);
    ShapeDBFgrid->setColumnWidth(1, 192);
}

bool Tvl_ShapeForm::kuvioOlemassa() const
{
    if (!m_kuvio || !m_taso || !g_Tasot)
        return false;
    for (const auto &t : g_Tasot->TasoList) {
        // The stored pointers are only compared, not followed, so this works even when they point
        // to deleted objects.
        if (t.get() != m_taso)
            continue;
        for (const auto &k : t->Kuviot)
            if (k.get() == m_kuvio)
                return true;
    }
    return false;
}

void Tvl_ShapeForm::Talleta()
{
    if (!kuvioOlemassa()) {
        m_kuvio = nullptr;
        m_taso = nullptr;
        return;
    }
    const int rivit = ShapeDBFgrid->rowCount();
    QStringList arvot;
    bool muuttui = false;
    for (int r = 0; r < rivit; ++r) {
        const QTableWidgetItem *i = ShapeDBFgrid->item(r, 1);
        const QString a = i ? i->text() : QString();
        arvot << a;
        // A value missing from the figure counts as empty, so a blank cell past the end of its
        // list is no change.
        const QString vanha = r < m_kuvio->ShapeData.size() ? m_kuvio->ShapeData[r] : QString();
        muuttui = muuttui || a != vanha;
    }
    if (!muuttui || Msg_Talletetaanko_Shape() != mrYes)
        return;
    // The list grows to the row count: with 2 values and 4 rows, two are replaced and two
    // appended.
    for (int r = 0; r < rivit; ++r) {
        if (r < m_kuvio->ShapeData.size())
            m_kuvio->ShapeData[r] = arvot[r];
        else
            m_kuvio->ShapeData << arvot[r];
    }
    m_kuvio->SetMuutos(true);
    m_taso->SetMuutos();
}

void Tvl_ShapeForm::SetData(TTaso *Taso, TKuvio *&aTK)
{
    // Must come before the pointers change, because Talleta compares the grid with the figure it
    // was filled from.
    Talleta();
    m_taso = Taso;
    m_kuvio = aTK;
    ShapeDBFgrid->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Arvo")});
    // The rows follow the layer's fields, not the figure's values; without a layer the grid is
    // empty.
    const int n = Taso ? int(Taso->Shape.Data.size()) : 0;
    ShapeDBFgrid->clearContents();
    ShapeDBFgrid->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        auto *nimi = new QTableWidgetItem(Taso->Shape.Data[size_t(r)].nimi);
        ShapeDBFgrid->setItem(r, 0, nimi);
        const QString a = aTK && r < aTK->ShapeData.size() ? aTK->ShapeData[r] : QString();
        ShapeDBFgrid->setItem(r, 1, new QTableWidgetItem(a));
    }
    if (aTK && aTK->ShapeData.isEmpty())
        MessageDlg(QStringLiteral("useita alueita kuviossa..."), QString(), mtInformation, mbOK, 0);
}

void Tvl_ShapeForm::hideEvent(QHideEvent *e)
{
    Talleta();
    m_kuvio = nullptr;
    m_taso = nullptr;
    QWidget::hideEvent(e);
}
