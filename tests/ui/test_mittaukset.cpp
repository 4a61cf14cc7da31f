// The survey-file and DXF commands from the real window's menus: files read into the edit
// layer and the view zoomed, and the shift window's overlay drawn last in the map paint.
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "exchange/vl_DXFlukuFrm.h"
#include "exchange/vl_kar_kasittelyFrm.h"
#include "model/vl_Undo.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "platform/vl_canvas.h"
#include "platform/vl_codec.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_mittaukset.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <memory>

using namespace vl_test;

namespace {

// The ASSERT returns from this helper only: after a failed open the test is marked failed, but the
// caller carries on without the file.
void kirjoita(const QString &polku, const QByteArray &b)
{
    QDir().mkpath(QFileInfo(polku).path());
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A KAR point line of code 7: Y in columns 36-46, X in 47-57.
QString karPiste(const char *Y, const char *X)
{
    // The offsets are zero-based, one less than the column numbers: replace(35, 11) fills columns
    // 36-46. Each value is padded to exactly its field width, because a longer one would lengthen
    // the line and shift the fields after it. "3288986.123" is 11 characters and just fits.
    QString r(68, u' ');
    r.replace(13, 5, QStringLiteral("    7"));
    r.replace(35, 11, QString::fromLatin1(Y).rightJustified(11, u' '));
    r.replace(46, 11, QString::fromLatin1(X).rightJustified(11, u' '));
    return r;
}

// Each test gets its own folder with a saved one-layer map, a KAR and a K2V file, and a shown
// window that has loaded that map. File dialogs are answered from Vastaukset, and their titles
// collect in Otsikot.
class Mittaukset : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        RegisterTasoClasses();
        Kansio = tempDir();
        Tila = Kansio + QStringLiteral("/tila");
        QDir().mkpath(Tila);
        AsetaOhjelmaKansio(Kansio);
        kirjoita(Kansio + QStringLiteral("/yhteiset.ini"),
                 "[Polkuasetukset]\r\nVelmora=" + Kansio.toUtf8() + "\r\nAsiakas=" + Tila.toUtf8() +
                     "\r\nKarttajuuri=" + Tila.toUtf8() + "\r\nKartta=" + kartta().toUtf8() + "\r\n");
        {
            // A throwaway state and layer set, needed only to write the map file. The globals
            // point at locals here, so both are set back to null before the block ends; otherwise
            // they would dangle when the window is built.
            TState s;
            g_State = &s;
            s.Tila_DIR = s.Kartta_DIR = Tila;
            TTasot t;
            g_Tasot = &t;
            auto l = std::make_unique<TTaso>();
            l->Data.Nimi = QStringLiteral("Mittaukset");
            l->Data.Tyyppi = Taso_Yleinen;
            l->Data.Tied = QStringLiteral("tila_0.V3T");
            l->Status = 1;
            t.AddTaso(std::move(l));
            EXPECT_TRUE(t.SaveAs_Kartta(kartta()));
            g_Tasot = nullptr;
            g_State = nullptr;
        }
        KAR = Tila + QStringLiteral("/piste.KAR");
        K2V = Kansio + QStringLiteral("/muunnos.K2V");
        QString k2v(43, u' ');
        k2v.replace(3, 5, QStringLiteral("    7"));
        k2v[9] = u'P';
        k2v[15] = u'3';
        k2v.replace(17, 5, QStringLiteral("   12"));
        kirjoita(KAR, vl::toCp1252(karPiste("3288986.123", "6972207.456") + QStringLiteral("\r\n")));
        kirjoita(K2V, vl::toCp1252(k2v + QStringLiteral("\r\n")));
        // Answers are used up in order, and an empty name is returned once none are left. The
        // lambda captures the fixture, so TearDown has to remove it.
        vl::SetTiedostoDlgVastaaja([this](const vl::TTiedostoDlgKutsu &k) {
            Otsikot << k.Otsikko;
            return Vastaukset.isEmpty() ? QString() : Vastaukset.takeFirst();
        });

        // Built last, since the settings, the map and the dialog answers must be in place before
        // it starts.
        W = std::make_unique<TVL4>();
        W->resize(1000, 700);
        W->show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        // A fatal failure here skips the test body, so taso() is not used on a missing layer.
        ASSERT_EQ(g_Tasot->Count(), 1);
        g_Tasot->Taso(0)->Status2 = 1;
        W->Update_TasoView();
    }
    void TearDown() override
    {
        W.reset();
        vl::SetTiedostoDlgVastaaja({});
        AsetaOhjelmaKansio(QString());
    }

    QString kartta() const { return Tila + QStringLiteral("/tila.V3K"); }
    TTaso &taso() const { return *g_Tasot->Taso(0); }

    QString Kansio, Tila, KAR, K2V;
    QStringList Otsikot, Vastaukset;
    std::unique_ptr<TVL4> W;
    MessageRecorder Viestit;
};

} // namespace

TEST_F(Mittaukset, MenusReadKarAndDxfFilesIntoTheEditLayerAndZoom)
{
    Vastaukset = {KAR, K2V};
    W->mmi_lue_KAR_tiedosto->trigger();
    EXPECT_EQ(Otsikot, QStringList({QStringLiteral("KAR -tiedoston valinta"),
                                    QStringLiteral("Valitse siirrossa käytettävä muunnostiedosto")}));
    ASSERT_EQ(taso().Kuviot.size(), 1u);
    TPointData *p = taso().Kuviot[0]->Part(0)->AsPointData();
    ASSERT_TRUE(p);
    // The file's Y field comes back as XYZ.X and its X field as XYZ.Y. The comparison is exact,
    // with long double literals, so a value rounded through double would fail.
    EXPECT_EQ(p->Param.XYZ.X, 3288986.123L);
    EXPECT_EQ(p->Param.XYZ.Y, 6972207.456L);
    EXPECT_TRUE(taso().Muutos);
    EXPECT_TRUE(TVL4::KarttaMuuttunut());
    // The import and the zoom to the whole map: the view holds the point.
    EXPECT_EQ(g_UndoStack.Count(), 2);
    const QPoint xy = g_State->XYZ_to_XY(p->Param.XYZ);
    EXPECT_TRUE(QRect(QPoint(0, 0), W->KarttaBox->size()).contains(xy));

    // The hidden KARTTA item reads the same way as the visible one.
    EXPECT_FALSE(W->mmi_KARTTA_tiedoston_kasittely->isVisible());
    // Both answers are spent by now, so these two menu items get an empty file name and only their
    // dialog title is checked.
    Otsikot.clear();
    W->mmi_KARTTA_tiedoston_kasittely->trigger();
    EXPECT_EQ(Otsikot, QStringList{QStringLiteral("KARTTA -tiedoston valinta")});
    Otsikot.clear();
    W->mmi_lue_KARTTA_tiedosto->trigger();
    EXPECT_EQ(Otsikot, QStringList{QStringLiteral("KARTTA -tiedoston valinta")});

    vl::TDialogiKasikirjoitus skripti;
    // The handler is set before the trigger so that it is ready when the dialog opens. The
    // reference cast throws if a different dialog appears.
    skripti.vastaa([](QDialog &d) { dynamic_cast<Tvl_DXFlukuForm &>(d).OKBtn->click(); });
    Vastaukset = {QStringLiteral(VL_TEST_DATA_DIR "/dxf/r12_kaikki.dxf")};
    W->mmi_lue_DXF_tiedosto->trigger();
    EXPECT_EQ(skripti.Naytetyt, QStringList{QStringLiteral("vl_DXFlukuForm")});
    // The count covers the whole layer, which held one figure before: the DXF file accounts for a
    // net eight.
    EXPECT_EQ(taso().Kuviot.size(), 9u);
    EXPECT_EQ(Viestit.count(), 0);
}

TEST_F(Mittaukset, ShiftWindowOverlayIsDrawnLastInTheMapPaint)
{
    Vastaukset = {KAR};
    W->mmi_KAR_tiedoston_kasittely->trigger();
    Tvl_kar_kasittelyForm &w = KAR_Kasittely(*W);
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.KAR_FileName, KAR);
    // The data's centre is moved to pixel (100, 100): the cross is drawn there.
    TRecordingCanvas C;
    g_Tasot->Draw(C);
    const auto viivat = C.OfKind(TRecordingCanvas::kLine);
    // Exactly two lines, the arms of the cross, so the map itself must add none.
    ASSERT_EQ(viivat.size(), 2u);
    // The first arm starts five pixels left of the centre. The tolerance is the sum of both
    // offsets: (96, 101) passes with 2, (97, 101) fails with 3.
    EXPECT_LE((viivat[0].points[0] - QPoint(95, 100)).manhattanLength(), 2);
    w.hide();
    // Without clearing, the lines recorded by the first draw would still be found.
    C.Clear();
    g_Tasot->Draw(C);
    EXPECT_TRUE(C.OfKind(TRecordingCanvas::kLine).empty());
}
