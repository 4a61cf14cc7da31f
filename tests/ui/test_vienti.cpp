// The real main window offscreen with the older-map import and the shapefile export: the menu
// item reads an older map into a new map and asks for its name, a shapefile layer is saved
// through the writer with the map, a click on its figure shows the attribute window, and the
// hidden export items write the edit layer or every layer.
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "exchange/vl_ShapeFrm.h"
#include "exchange/vl_shape.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_shapefile.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/view/vl_kartta.h"
#include "ui/window/mainfrm.h"
#include "ui/window/vl_kytkenta.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using namespace vl_test;

namespace {

QByteArray lue(const QString &polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void kirjoita(const QString &polku, const QByteArray &b)
{
    QDir().mkpath(QFileInfo(polku).path());
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

class Vienti : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        RegisterTasoClasses();
        Kansio = tempDir();
        Tila = Kansio + QStringLiteral("/tila");
        QDir().mkpath(Tila);
        QDir().mkpath(Kansio + QStringLiteral("/sarkamo"));
        AsetaOhjelmaKansio(Kansio);
        kirjoita(Kansio + QStringLiteral("/yhteiset.ini"),
                 "[Polkuasetukset]\r\nVelmora=" + Kansio.toUtf8() + "\r\nAsiakas=" + Tila.toUtf8() +
                     "\r\nKarttajuuri=" + Tila.toUtf8() + "\r\nSarkamo=" + Kansio.toUtf8() +
                     "/sarkamo\r\nKartta=" + kartta().toUtf8() + "\r\n");
        Ulos = Kansio + QStringLiteral("/shape");
        QDir().mkpath(Ulos);
        // The window reads the export folders from the settings file.
        kirjoita(Kansio + QStringLiteral("/VL3.INI"),
                 "[Setup]\r\nShapeHakemisto=" + Ulos.toUtf8() + "\r\nShapeTestiHakemisto=" + Ulos.toUtf8() + "\r\n");
        teeKartta();
        vl::SetTiedostoDlgVastaaja([this](const vl::TTiedostoDlgKutsu &k) {
            dialogit << k.Otsikko;
            return vastaukset.isEmpty() ? QString() : vastaukset.takeFirst();
        });
    }
    void TearDown() override
    {
        W.reset();
        vl::SetTiedostoDlgVastaaja({});
        AsetaOhjelmaKansio(QString());
    }

    QString kartta() const { return Tila + QStringLiteral("/tila.V3K"); }

    // A map of one shapefile layer: two points with their attributes, and a general layer.
    void teeKartta()
    {
        TShapeKirjoittaja s(Shape_Point);
        s.Piste(100, 100);
        s.Piste(300, 200);
        kirjoita(Tila + QStringLiteral("/kaivot.shp"), s.Shp());
        TDbfKirjoittaja d({TDbfKirjoittaja::Kentta("TYYPPI", 'C', 10, 0), TDbfKirjoittaja::Kentta("X", 'N', 12, 2),
                           TDbfKirjoittaja::Kentta("Y", 'N', 12, 2), TDbfKirjoittaja::Kentta("Z", 'N', 12, 2)},
                          QDate(2024, 1, 1), Dbf_Koodisivu_1252);
        d.Tietue({"kaivo", "100.00", "100.00", "1.00"});
        d.Tietue({vl::toCp1252(QStringLiteral("lähde")), "300.00", "200.00", "2.00"});
        kirjoita(Tila + QStringLiteral("/kaivot.dbf"), d.Tavut());

        // The map file is made before any window: its shapefile layer's writer answers "written".
        struct Kirjoitettu : ITasoYlos {
            bool Talleta_shape_file(TTaso &, int32_t, QString &, QString &) override { return true; }
        } ylos;
        InstallTasoYlos(&ylos);
        TState s2;
        g_State = &s2;
        s2.Tila_DIR = s2.Kartta_DIR = Tila;
        {
            TTasot t;
            g_Tasot = &t;
            s2.KS->WZoom = 1;
            s2.KS->WMinXYZ = XYZ_Type{0, 0, 0, 0};
            s2.KS->WkokoXY = QPoint(600, 400);
            auto shp = std::make_unique<TTaso>();
            shp->Data.Nimi = QStringLiteral("Kaivot");
            shp->Data.Tyyppi = Taso_SHP;
            shp->Data.Tied = QStringLiteral("kaivot.shp");
            shp->Status = 1;
            t.AddTaso(std::move(shp));
            auto yl = std::make_unique<TTaso>();
            yl->Data.Nimi = QStringLiteral("Tiet");
            yl->Data.Tyyppi = Taso_Yleinen;
            yl->Data.Tied = QStringLiteral("tila_0.V3T");
            yl->Status = 1;
            t.AddTaso(std::move(yl));
            EXPECT_TRUE(t.SaveAs_Kartta(kartta()));
            g_Tasot = nullptr;
        }
        g_State = nullptr;
        InstallTasoYlos(nullptr);
    }

    void avaa()
    {
        W = std::make_unique<TVL4>();
        W->resize(1100, 800);
        W->show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        for (int i = 0; i < 50 && (W->KarttaBox->RenderPending() || W->KarttaBox->RenderCount() == 0); ++i)
            QApplication::processEvents();
    }

    QString Kansio, Tila, Ulos;
    QStringList dialogit, vastaukset;
    std::unique_ptr<TVL4> W;
};

TEST_F(Vienti, AShapefileLayerSavesThroughTheWriterAndAClickShowsItsAttributes)
{
    MessageRecorder msgs;
    avaa();
    ASSERT_EQ(g_Tasot->Count(), 2);
    TTaso &t = *g_Tasot->Taso(0);
    ASSERT_EQ(t.Kuviot.size(), 2u);

    // The figure info button, then a click on the second point: its values in the window.
    W->ominaisuudet_kuvion_tiedot_Button->setChecked(true);
    const QPoint p = g_State->XYZ_to_XY(XYZ_Type{300, 200, 0, 0});
    QTest::mouseClick(W->KarttaBox, Qt::LeftButton, {}, p);
    Tvl_ShapeForm *f = W->findChild<Tvl_ShapeForm *>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Kuvio(), t.Kuviot[1].get());
    ASSERT_EQ(f->ShapeDBFgrid->rowCount(), 4);
    EXPECT_EQ(f->ShapeDBFgrid->item(0, 1)->text(), QStringLiteral("lähde     "));
    EXPECT_EQ(msgs.count(), 0);

    // Saving the map writes the layer through the writer: prefixed points, its attributes.
    W->TalletaKarttaClick();
    EXPECT_EQ(msgs.count(), 0) << msgs.texts().join(QLatin1Char('|')).toStdString();
    TShapeLukija r(lue(Ulos + QStringLiteral("/kaivot.shp")));
    TShapeTietue tt;
    ASSERT_TRUE(r.Seuraava(tt));
    ASSERT_TRUE(r.Seuraava(tt));
    EXPECT_DOUBLE_EQ(tt.Pisteet.at(0).X, 24300.0);
    EXPECT_DOUBLE_EQ(tt.Pisteet.at(0).Y, 67200.0);
    EXPECT_FALSE(t.GetMuutosYN());
    EXPECT_TRUE(QFileInfo::exists(Ulos + QStringLiteral("/kaivot.dbf")));
}

TEST_F(Vienti, TheHiddenExportItemsWriteTheEditLayerOrEveryLayer)
{
    MessageRecorder msgs;
    msgs.setDefaultAnswer(mrOK);
    avaa();
    W->mmi_shapefile_taso->trigger(); // no edit layer: the user is told
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_FALSE(QFileInfo::exists(Ulos + QStringLiteral("/kaivot.shp")));

    W->mmi_shapefile_kaikki_tasot->trigger();
    EXPECT_TRUE(QFileInfo::exists(Ulos + QStringLiteral("/kaivot.shp")));      // a point layer's set
    EXPECT_TRUE(QFileInfo::exists(Ulos + QStringLiteral("/p_tila_0.shp")));    // a general layer's test sets
    EXPECT_TRUE(QFileInfo::exists(Ulos + QStringLiteral("/a_tila_0.dbf")));
    EXPECT_EQ(msgs.count(), 1);
}

TEST_F(Vienti, TheOlderMapItemReadsTheMapIntoANewOneAndAsksForItsName)
{
    MessageRecorder msgs;
    msgs.setDefaultAnswer(mrOK);
    avaa();
    const QByteArray vanhaKartta = lue(kartta());
    vastaukset = {QStringLiteral(VL_TEST_DATA_DIR "/vanhat/vl2_kartta.vl3"), Tila + QStringLiteral("/tuotu")};
    W->mmi_lue_vl2->trigger();
    ASSERT_EQ(dialogit, QStringList({QStringLiteral("Velmora Pro 2 -> 97"), QStringLiteral("Talleta kartta nimellä")}));
    ASSERT_GE(msgs.count(), 1);
    EXPECT_TRUE(msgs.calls()[0].Msg.startsWith(QStringLiteral("Ei löydy VX.EXE tiedostoa")));

    // The new map was written under the name given, its layers beside it, and read back.
    EXPECT_EQ(g_State->KarttaFile, Tila + QStringLiteral("/tuotu.v3k"));
    ASSERT_EQ(W->TasoView->topLevelItemCount(), 4);
    EXPECT_EQ(W->TasoView->topLevelItem(0)->text(0), QStringLiteral("Pellot"));
    EXPECT_EQ(W->TasoView->topLevelItem(2)->text(0), QStringLiteral("Velmora Pro 2.1 kasvulohkot"));
    EXPECT_TRUE(QFileInfo::exists(Tila + QStringLiteral("/YLEINEN.VL2_1.V3T")));
    EXPECT_EQ(g_Tasot->Taso(1)->Kuviot.size(), 4u);
    EXPECT_FALSE(TVL4::KarttaMuuttunut());
    EXPECT_EQ(lue(kartta()), vanhaKartta); // the map that was open is as it was
}

} // namespace

namespace {

TEST_F(Vienti, TheExportFoldersAreSettingsWithTheProgramsFoldersAsDefaults)
{
    kirjoita(Kansio + QStringLiteral("/VL3.INI"), "[Setup]\r\n");
    Lue_Asetukset_Tiedosto(Kansio);
    EXPECT_EQ(Asetus_Shape_Kansio, QStringLiteral("c:\\X\\tmp\\shape\\"));
    EXPECT_EQ(Asetus_Shapetesti_Kansio, QStringLiteral("c:\\tmp\\shapetest\\test\\"));
    kirjoita(Kansio + QStringLiteral("/VL3.INI"), "[Setup]\r\nShapeHakemisto=/srv/vienti\r\nShapeTestiHakemisto=D:\\testi\r\n");
    Lue_Asetukset_Tiedosto(Kansio);
    EXPECT_EQ(Asetus_Shape_Kansio, QStringLiteral("/srv/vienti"));
    EXPECT_EQ(Asetus_Shapetesti_Kansio, QStringLiteral("D:\\testi"));
}

} // namespace
