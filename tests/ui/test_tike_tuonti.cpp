// The agency base-parcel imports from the real window: "Lue ShapeFile" into the base-parcel
// layer chosen in the layer list, the hidden "Lue DXF -tiedosto (TIKE)" through its handler,
// then undo, redo, save and the map opened again.
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_tike_tuonti.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace vl_test;

namespace {

constexpr long double X0 = 3400000.25L;
constexpr long double Y0 = 6900000.5L;

class TikeIkkuna : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        RegisterTasoClasses();
        Kansio = tempDir();
        Tila = Kansio + QStringLiteral("/tila");
        QDir().mkpath(Tila);
        AsetaOhjelmaKansio(Kansio);
        QFile f(Kansio + QStringLiteral("/yhteiset.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Polkuasetukset]\r\nVelmora=" + Kansio.toUtf8() + "\r\nAsiakas=" + Tila.toUtf8() +
                "\r\nKarttajuuri=" + Tila.toUtf8() + "\r\nKartta=" + kartta().toUtf8() + "\r\n");
        f.close();
        teeKartta();
    }
    void TearDown() override
    {
        W.reset();
        vl::SetTiedostoDlgVastaaja({});
        AsetaOhjelmaKansio(QString());
    }
    QString kartta() const { return Tila + QStringLiteral("/tila.V3K"); }

    // An empty base-parcel layer and an empty general layer.
    void teeKartta()
    {
        TState s;
        g_State = &s;
        s.Tila_DIR = s.Kartta_DIR = Tila;
        {
            TTasot t;
            g_Tasot = &t;
            s.KS->WZoom = 1;
            s.KS->WkokoXY = QPoint(600, 400);
            const std::pair<const char *, int32_t> tasot[] = {{"Peruslohkot", Taso_PL}, {"Yleinen", Taso_Yleinen}};
            int i = 0;
            for (const auto &[nimi, laji] : tasot) {
                auto l = std::make_unique<TTaso>();
                l->Data.Nimi = QString::fromUtf8(nimi);
                l->Data.Tyyppi = laji;
                l->Data.Tied = QStringLiteral("tila_%1.V3T").arg(i++);
                l->Status = 1;
                t.AddTaso(std::move(l));
            }
            EXPECT_TRUE(t.SaveAs_Kartta(kartta()));
            g_Tasot = nullptr;
        }
        g_State = nullptr;
    }
    void avaa()
    {
        W = std::make_unique<TVL4>();
        W->resize(1100, 800);
        W->show();
        valmis();
        ASSERT_EQ(g_State->KarttaFile, kartta());
    }
    void valmis()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // A click on the name of row i of the layer list (the base-parcel question answered OK).
    void muokattavaksi(int i)
    {
        MessageRecorder kysymys;
        kysymys.setDefaultAnswer(mrOK);
        QTreeWidgetItem *r = W->TasoView->topLevelItem(i);
        const QRect alue = W->TasoView->visualItemRect(r);
        QTest::mouseClick(W->TasoView->viewport(), Qt::LeftButton, {}, QPoint(alue.left() + 60, alue.center().y()));
        valmis();
        ASSERT_EQ(W->MuokkausTaso(), i);
    }
    int nakyvat(int taso) const
    {
        int n = 0;
        for (const auto &k : g_Tasot->Taso(taso)->Kuviot)
            n += k->GetHide() ? 0 : 1;
        return n;
    }

    QString Kansio, Tila;
    std::unique_ptr<TVL4> W;
};

} // namespace

TEST_F(TikeIkkuna, ShapefileFromTheMenuUndoRedoSaveAndOpenAgain)
{
    avaa();
    EXPECT_TRUE(W->mmi_lue_shapefile_TIKE->isVisible());
    EXPECT_FALSE(W->mmi_lue_DXF_tiedosto_TIKE->isVisible()); // hidden as designed
    muokattavaksi(0);
    QString valinta = QStringLiteral(VL_TEST_DATA_DIR "/tike/lohkot.shp");
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &) { return valinta; });
    MessageRecorder viestit;
    g_UndoStack.Clear();

    W->mmi_lue_shapefile_TIKE->trigger();
    valmis();
    EXPECT_EQ(viestit.count(), 0) << viestit.texts().join(u'|').toStdString();
    ASSERT_EQ(g_Tasot->Taso(0)->Kuviot.size(), 5u);
    EXPECT_TRUE(g_Tasot->Taso(0)->GetMuutosYN());
    // Zoomed to the parcels: the window's lower-left corner lies near them, not at the origin.
    EXPECT_GT(g_State->KS->WMinXYZ.X, X0 - 1000);
    EXPECT_GT(g_State->KS->WMinXYZ.Y, Y0 - 1000);
    const int askeleet = g_UndoStack.Count(); // the import and the zoom
    EXPECT_EQ(askeleet, 2);

    W->mmi_kumoa_toiminto->trigger(); // the zoom
    W->mmi_kumoa_toiminto->trigger(); // the import
    valmis();
    EXPECT_EQ(nakyvat(0), 0);
    W->mmi_tee_uudelleen->trigger();
    valmis();
    EXPECT_EQ(nakyvat(0), 5);

    // The hidden DXF item's handler into the same layer: the parcel question is asked first
    // (the layer holds parcels now) only by the shapefile import, not by this one.
    valinta = QStringLiteral(VL_TEST_DATA_DIR "/tike/sisakkain.dxf");
    LueDXFtiedostoTIKE1Click(*W);
    valmis();
    EXPECT_EQ(viestit.count(), 0) << viestit.texts().join(u'|').toStdString();
    ASSERT_EQ(nakyvat(0), 6);

    // Closing now would ask to save: the layer is changed.
    EXPECT_TRUE(g_Tasot->Taso(0)->GetMuutosYN());
    W->mmi_talleta_kartta->trigger();
    valmis();
    EXPECT_FALSE(g_Tasot->Taso(0)->GetMuutosYN());
    W.reset();

    avaa();
    TTaso *t = g_Tasot->Taso(0);
    ASSERT_EQ(t->Kuviot.size(), 6u);
    const TKuvio &k = *t->Kuviot[0];
    EXPECT_EQ(k.KuvioTyyppi, QStringLiteral("PERUSLOHKO"));
    EXPECT_EQ(k.ID, 999);
    const TAreaData *a = k.Part(0)->AsAreaData();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetPointCount(), 12);
    EXPECT_EQ(a->GetPointList()[0].X, X0);
    EXPECT_EQ(a->GetPointList()[0].Y, Y0);
    EXPECT_EQ(a->TunnusPiste.X, X0 + 50);
    EXPECT_EQ(t->Kuviot[5]->Part(0)->AsAreaData()->GetPointCount(), 10);
}
