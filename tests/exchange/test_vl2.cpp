// Maps of the earlier versions: the code tables, both readers over fixtures written by
// tests/data/vanhat/tee_vanhat.py, damaged files, and the import command with the converter
// branch (a fake vx.exe), the direct branch and the map it replaces.
#include "exchange/vl_odotaFrm.h"
#include "exchange/vl_vl2_luku.h"
#include "tests/model/test_taso_apu.h"

#include "model/vl_viestit.h"
#include "platform/vl_tiedostodlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace vl_test;

namespace {

QString kiinnike(const char *nimi) { return QStringLiteral(VL_TEST_DATA_DIR "/vanhat/") + QLatin1String(nimi); }

TEST(VanhatKoodit, ColourLineAndAreaCodes)
{
    const std::pair<int, TColor> varit[] = {{0, 0},         {1, 0x800000},  {2, 0x008000}, {3, 0x808000},
                                            {4, 0x000080},  {5, 0x800080},  {6, 0x000080}, {8, 0x808080},
                                            {9, 0xFF0000},  {12, 0x0000FF}, {13, 0xFF00FF}, {14, 1362923},
                                            {15, 0},        {-1, 0}};
    for (auto [k, v] : varit)
        EXPECT_EQ(Vari_koodista(k), v) << k;
    const std::pair<int, int> viivat[] = {{-5, 0}, {1, 0}, {2, 0}, {3, 2}, {5, 2}, {6, 1}, {9, 2},
                                          {12, 1}, {14, 3}, {17, 3}, {18, 4}, {20, 4}, {21, 0}};
    for (auto [k, v] : viivat)
        EXPECT_EQ(Viivatyyppi_koodista(k), v) << k;
    const std::pair<int, int> alueet[] = {{-3, 1}, {1, 1}, {2, 0}, {3, 2}, {4, 3}, {7, 6}, {8, 7}, {99, 7}};
    for (auto [k, v] : alueet)
        EXPECT_EQ(Aluetyyppi_koodista(k), v) << k;
}

class VanhaKartta : public TasoTest {
protected:
    void SetUp() override
    {
        TasoTest::SetUp();
        state->VL3_DIR = dir + QStringLiteral("/ohjelma");
        state->SRK_DIR = dir + QStringLiteral("/sarkamo");
        QDir().mkpath(state->VL3_DIR);
        QDir().mkpath(state->SRK_DIR);
        // The open map: one general layer with a changed-free figure.
        TTaso *t = uusiTaso(QStringLiteral("Vanha"), Taso_Yleinen, QStringLiteral("vanha.V3T"));
        t->AddKuvio(PisteKuvio(1, 1));
        state->KS->WZoom = 3;
        state->KS->WMinXYZ.X = 7;
        state->KS->WMinXYZ.Y = 8;
        vl::SetTiedostoDlgVastaaja([this](const vl::TTiedostoDlgKutsu &k) {
            dialogit << k.Otsikko + QLatin1Char('|') + k.Suodatin;
            return valinta;
        });
    }
    void TearDown() override
    {
        vl::SetTiedostoDlgVastaaja({});
        TasoTest::TearDown();
    }

    // The fake main window.
    struct Ikkuna : IVanhaKarttaIkkuna {
        QStringList kutsut;
        int NaytaOdotus(QDialog &d) override
        {
            kutsut << QStringLiteral("odota");
            return d.exec();
        }
        bool SaakoSulkea() override { return g_Tasot->CanClose(false); }
        void KarttaSuljetaan() override { kutsut << QStringLiteral("suljetaan"); }
        void KarttaVaihtui() override { kutsut << QStringLiteral("vaihtui"); }
        void TalletaNimella() override { kutsut << QStringLiteral("nimella"); }
    };

    // A converter script in the field-subsidy folder.
    void muunnin(const QString &runko)
    {
        const QString p = state->SRK_DIR + QStringLiteral("/vx.exe");
        ASSERT_TRUE(KirjoitaTiedosto(p, ("#!/bin/sh\n" + runko + "\n").toUtf8()));
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool olemassa(const char *nimi) const { return QFileInfo::exists(state->VL3_DIR + QLatin1Char('/') + QLatin1String(nimi)); }
    const TTaso &taso(int i) const { return *tasot->TasoList[size_t(i)]; }
    bool vanhaKarttaPaikallaan() const
    {
        return tasot->Count() == 1 && taso(0).Data.Nimi == QStringLiteral("Vanha") && state->KS->WZoom == 3
               && state->KarttaFile.endsWith(QStringLiteral("kartta.V3K"));
    }

    Ikkuna ikkuna2;
    QStringList dialogit;
    QString valinta;
};

TEST_F(VanhaKartta, SecondVersionLayersFiguresCodesAndView)
{
    tasot->Clear();
    ASSERT_TRUE(Lue_versio2_tiedosto(kiinnike("vl2_kartta.vl3")));
    ASSERT_EQ(tasot->Count(), 4);
    EXPECT_EQ(state->KarttaFile, QStringLiteral("UUSI"));
    EXPECT_TRUE(tasot->Muutos);

    // Base parcels: every area a "PERUSLOHKO" of fill 1 whatever its code.
    EXPECT_EQ(taso(0).Data.Tyyppi, Taso_PL);
    EXPECT_EQ(taso(0).Data.Nimi, QStringLiteral("Pellot"));
    EXPECT_EQ(taso(0).Data.Tied, QStringLiteral("PELLOT.VL2.V3T"));
    ASSERT_EQ(taso(0).Kuviot.size(), 1u);
    const TKuvio &pl = *taso(0).Kuviot[0];
    EXPECT_EQ(pl.KuvioTyyppi, QStringLiteral("PERUSLOHKO"));
    EXPECT_EQ(pl.ID, 11);
    EXPECT_EQ(pl.Part(0)->AsAreaData()->AlueTyyppi, 1);
    EXPECT_EQ(pl.Part(0)->AsAreaData()->Param.Color, 0x008000u);
    // Unscrambled: the fixture's first vertex is (3400000, 6700000, 0).
    const XYZ_Type &v = pl.Part(0)->AsAreaData()->PointList.at(0);
    EXPECT_EQ(v.X, 3400000.0L);
    EXPECT_EQ(v.Y, 6700000.0L);
    EXPECT_EQ(v.Z, 0.0L);
    EXPECT_TRUE(taso(0).Muutos);

    const TTaso &y = taso(1);
    EXPECT_EQ(y.Data.Tyyppi, Taso_Yleinen);
    EXPECT_EQ(y.Status, 1);
    ASSERT_EQ(y.Kuviot.size(), 4u); // the unknown marker line is passed over
    const TKuvio &p = *y.Kuviot[0];
    EXPECT_EQ(p.KuvioTyyppi, QStringLiteral("PISTE"));
    EXPECT_EQ(p.KuvioTunnus, QStringLiteral("Kaivo"));
    EXPECT_EQ(p.ID, 21);
    const TPointData *pd = p.Part(0)->AsPointData();
    EXPECT_EQ(pd->Tyyppi, 5);
    EXPECT_EQ(pd->Param.Color, 0x800000u);
    EXPECT_EQ(pd->Param.XYZ.X, 3400050.5L);
    EXPECT_EQ(pd->Param.XYZ.Y, 6700020.25L);
    EXPECT_EQ(pd->Param.XYZ.Z, 12.0L);
    EXPECT_EQ(y.Kuviot[1]->KuvioTyyppi, QStringLiteral("TEKSTI"));
    EXPECT_EQ(y.Kuviot[1]->Part(0)->AsTextData()->Text, QStringLiteral("Mäkelä"));
    EXPECT_EQ(y.Kuviot[1]->Part(0)->AsTextData()->XYZ1.Y, 6700200.0L);
    const TPolyLineData *l = y.Kuviot[2]->Part(0)->AsPolyLineData();
    EXPECT_EQ(l->Tyyppi, 2); // line code 9
    EXPECT_EQ(l->Param.Color, 0xFF0000u);
    EXPECT_EQ(l->PointList.size(), 2u);
    EXPECT_EQ(y.Kuviot[3]->KuvioTyyppi, QStringLiteral("ALUE"));
    EXPECT_EQ(y.Kuviot[3]->Part(0)->AsAreaData()->AlueTyyppi, 2); // area code 3

    // A growth layer of the second version is a general layer renamed; the same file name and a
    // name that points out of the folder get plain names of their own.
    EXPECT_EQ(taso(2).Data.Nimi, QStringLiteral("Velmora Pro 2.1 kasvulohkot"));
    EXPECT_EQ(taso(2).Data.Tyyppi, Taso_Yleinen);
    EXPECT_EQ(taso(2).Data.Tied, QStringLiteral("YLEINEN.VL2_1.V3T"));
    EXPECT_EQ(taso(1).Data.Tied, QStringLiteral("YLEINEN.VL2.V3T"));
    EXPECT_EQ(taso(2).Kuviot[0]->Part(0)->AsPolyLineData()->Tyyppi, 0);
    EXPECT_EQ(taso(2).Kuviot[0]->Part(0)->AsPolyLineData()->Param.Color, TColor(1362923));
    EXPECT_EQ(taso(3).Data.Tied, QStringLiteral("passwd.V3T"));

    // The view: zoom 1 at the smallest X and Y read.
    EXPECT_EQ(state->KS->WZoom, 1.0L);
    EXPECT_EQ(state->KS->WMinXYZ.X, 3399950.0L);
    EXPECT_EQ(state->KS->WMinXYZ.Y, 6699980.0L);
}

TEST_F(VanhaKartta, ALayerFileAlreadyWhereTheNewMapsLayersGoIsNotTaken)
{
    // The imported map "UUSI" lies in the customer's folder until it is saved under a name.
    ASSERT_TRUE(KirjoitaTiedosto(polku(QStringLiteral("pellot.vl2.v3t")), "toisen kartan taso"));
    tasot->Clear();
    ASSERT_TRUE(Lue_versio2_tiedosto(kiinnike("vl2_kartta.vl3")));
    EXPECT_EQ(taso(0).Data.Tied, QStringLiteral("PELLOT.VL2_1.V3T"));
    EXPECT_EQ(taso(1).Data.Tied, QStringLiteral("YLEINEN.VL2.V3T"));
    EXPECT_EQ(LueTiedosto(polku(QStringLiteral("pellot.vl2.v3t"))), QByteArray("toisen kartan taso"));
}

TEST_F(VanhaKartta, FirstVersionSoilLayerKeepsCoordinatesAndAttributes)
{
    tasot->Clear();
    ASSERT_TRUE(Lue_versio1_tiedosto(kiinnike("vl1_kartta.txt")));
    ASSERT_EQ(tasot->Count(), 1);
    const TTaso &t = taso(0);
    EXPECT_EQ(t.Data.Tyyppi, Taso_SHP);
    ASSERT_EQ(t.Shape.Data.size(), 25u);
    EXPECT_EQ(t.Shape.Data[0].nimi, QStringLiteral("ID"));
    EXPECT_EQ(t.Shape.Data[22].nimi, QStringLiteral("Kylvö"));
    EXPECT_EQ(t.Shape.Data[24].nimi, QStringLiteral("Ongelmia"));
    EXPECT_EQ(t.Shape.Data[3].tyyppi, 67);
    EXPECT_EQ(t.Shape.Data[3].koko, 10);
    ASSERT_EQ(t.Kuviot.size(), 1u);
    const TKuvio &a = *t.Kuviot[0];
    EXPECT_EQ(a.KuvioTyyppi, QStringLiteral("ALUE"));
    ASSERT_EQ(a.ShapeData.size(), 25);
    EXPECT_EQ(a.ShapeData[0], QStringLiteral("1          "));
    EXPECT_EQ(a.ShapeData[24], QStringLiteral("25          "));
    EXPECT_EQ(a.Part(0)->AsAreaData()->AlueTyyppi, 0); // area code 2
    EXPECT_EQ(a.Part(0)->AsAreaData()->PointList.at(1).X, 110.0L);
    EXPECT_EQ(state->KS->WMinXYZ.X, 100.0L);
    EXPECT_EQ(state->KS->WMinXYZ.Y, 200.0L);
}

TEST_F(VanhaKartta, DamagedOrUnreadableFilesChangeNothingAndACutFileKeepsWhatWasRead)
{
    msgs->setDefaultAnswer(mrOK);
    for (const char *n : {"vl2_pistetyyppi.vl3", "ei_ole.vl3"}) {
        SCOPED_TRACE(n);
        msgs->clear();
        EXPECT_FALSE(Lue_versio2_tiedosto(kiinnike(n)));
        EXPECT_TRUE(vanhaKarttaPaikallaan());
        ASSERT_EQ(msgs->count(), 1);
    }
    EXPECT_TRUE(msgs->last().Msg.contains(kiinnike("ei_ole.vl3")));

    TVanhaKartta k;
    QFile f(kiinnike("vl2_katkaistu.vl3"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(Lue_vanha_kartta(f.readAll(), 2, k));
    ASSERT_EQ(k.Tasot.size(), 1u);
    ASSERT_EQ(k.Tasot[0]->Kuviot.size(), 2u);
    EXPECT_EQ(k.Tasot[0]->Kuviot[0]->KuvioTunnus, QStringLiteral("ensin"));
    EXPECT_EQ(k.Tasot[0]->Kuviot[1]->Part(0)->AsPolyLineData()->PointList.size(), 2u);

    // Numbers that do not parse read as 0.
    TVanhaKartta n;
    ASSERT_TRUE(Lue_vanha_kartta("A\r\nA\r\nX\r\n\r\n\r\n\r\n\r\n#_P_#\r\nx\r\ny\r\nz\r\nt\r\n\r\n\r\n\r\n"
                                 "abc\r\n1e999999\r\n\r\n#_ET_#\r\n",
                                 1, n));
    ASSERT_EQ(n.Tasot.at(0)->Kuviot.size(), 1u);
    const TPointData *p = n.Tasot[0]->Kuviot[0]->Part(0)->AsPointData();
    EXPECT_EQ(p->Tyyppi, 0);
    EXPECT_EQ(p->Param.XYZ.X, 0.0L);
    EXPECT_EQ(p->Param.XYZ.Y, 0.0L);
}

TEST_F(VanhaKartta, DirectBranchWithoutTheConverterReplacesTheMapAndAsksForANewName)
{
    msgs->setDefaultAnswer(mrOK);
    valinta = kiinnike("vl2_tyhja.vl3");
    EXPECT_TRUE(Lue_vanha_kartta_komento(2, ikkuna2));
    ASSERT_GE(msgs->count(), 1);
    EXPECT_TRUE(msgs->calls()[0].Msg.startsWith(QStringLiteral("Ei löydy VX.EXE tiedostoa")));
    EXPECT_EQ(dialogit, QStringList({QStringLiteral("Velmora Pro 2 -> 97|Velmora Pro 2 -> 3 siirto(*.VL3)|*.VL3")}));
    // "#_EOF_#" first: an empty map, the view left as it was, and the new-name question still.
    EXPECT_EQ(tasot->Count(), 0);
    EXPECT_EQ(state->KarttaFile, QStringLiteral("UUSI"));
    EXPECT_EQ(state->KS->WZoom, 3.0L);
    EXPECT_EQ(ikkuna2.kutsut, QStringList({"suljetaan", "vaihtui", "nimella"}));

    // A cancelled dialog or a damaged file reads nothing and offers no save-as.
    for (const QString &c : {QString(), kiinnike("vl2_pistetyyppi.vl3"), kiinnike("vl1_kartta.txt")}) {
        ikkuna2.kutsut.clear();
        valinta = c;
        EXPECT_FALSE(Lue_vanha_kartta_komento(2, ikkuna2));
        EXPECT_TRUE(ikkuna2.kutsut.isEmpty()) << c.toStdString();
    }
}

TEST_F(VanhaKartta, ConverterBranchWaitsForTheMarkerAndReadsItsOutput)
{
    // Left from an earlier run: a marker that would end the wait at once, an output that would
    // be read instead of the new one.
    ASSERT_TRUE(KirjoitaTiedosto(state->VL3_DIR + QStringLiteral("/tmp.vl_"), "x"));
    ASSERT_TRUE(KirjoitaTiedosto(state->VL3_DIR + QStringLiteral("/tmp.vl3"), "#_EOF_#\r\n"));
    muunnin(QStringLiteral("echo \"$1|$2|$(pwd)\" > args.txt\nsleep 2.5\ncp '%1' tmp.vl3\ntouch tmp.vl_\nexec sleep 30")
                .arg(kiinnike("vl2_kartta.vl3")));
    valinta = dir + QStringLiteral("/Kartat/Pelto.vmr");
    QDir().mkpath(dir + QStringLiteral("/Kartat"));
    EXPECT_TRUE(Lue_vanha_kartta_komento(2, ikkuna2));
    EXPECT_EQ(dialogit, QStringList({QStringLiteral(
                            "Velmoran VMR-tiedosto -> Velmora Pro|Velmora Pro 2 -> 97 siirto(*.VMR)|*.VMR")}));
    EXPECT_EQ(ikkuna2.kutsut, QStringList({"odota", "suljetaan", "vaihtui", "nimella"}));
    EXPECT_EQ(tasot->Count(), 4);
    EXPECT_FALSE(olemassa("tmp.vl_"));
    EXPECT_FALSE(olemassa("tmp.vl3"));
    // The chosen name as it was (case kept), the output name, the program folder as current folder.
    EXPECT_EQ(LueTiedosto(state->VL3_DIR + QStringLiteral("/args.txt")).trimmed(),
              (valinta + QStringLiteral("|tmp.vl3|") + QDir(state->VL3_DIR).canonicalPath()).toUtf8());
}

TEST_F(VanhaKartta, AConverterThatEndsWithoutOutputOrCannotStart)
{
    msgs->setDefaultAnswer(mrOK);
    muunnin(QStringLiteral("exit 3"));
    valinta = dir + QStringLiteral("/Pelto.VMR");
    EXPECT_FALSE(Lue_vanha_kartta_komento(2, ikkuna2));
    EXPECT_EQ(ikkuna2.kutsut, QStringList({"odota"}));
    EXPECT_TRUE(vanhaKarttaPaikallaan());
    EXPECT_FALSE(olemassa("tmp.vl_"));

    // A name with a blank is refused before anything starts.
    ikkuna2.kutsut.clear();
    msgs->clear();
    valinta = dir + QStringLiteral("/Uusi kansio/Pelto.VMR");
    EXPECT_FALSE(Lue_vanha_kartta_komento(2, ikkuna2));
    EXPECT_TRUE(ikkuna2.kutsut.isEmpty());
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_TRUE(msgs->last().Msg.contains(QStringLiteral("välilyöntejä")));

    // A converter that cannot start here (not a program of this system) is as good as missing:
    // the user is told and the direct branch reads a transfer file.
    ASSERT_TRUE(KirjoitaTiedosto(state->SRK_DIR + QStringLiteral("/vx.exe"), QByteArray("MZ\x90\0\3\0", 6)));
    ikkuna2.kutsut.clear();
    msgs->clear();
    dialogit.clear();
    valinta = dir + QStringLiteral("/Pelto.VMR");
    vl::SetTiedostoDlgVastaaja([this](const vl::TTiedostoDlgKutsu &k) {
        dialogit << k.Otsikko;
        return dialogit.size() == 1 ? valinta : kiinnike("vl2_tyhja.vl3");
    });
    EXPECT_TRUE(Lue_vanha_kartta_komento(2, ikkuna2));
    EXPECT_EQ(dialogit, QStringList({QStringLiteral("Velmoran VMR-tiedosto -> Velmora Pro"),
                                     QStringLiteral("Velmora Pro 2 -> 97")}));
    ASSERT_GE(msgs->count(), 1);
    EXPECT_TRUE(msgs->calls()[0].Msg.startsWith(QStringLiteral("Ei löydy VX.EXE tiedostoa")));
    EXPECT_EQ(ikkuna2.kutsut, QStringList({"suljetaan", "vaihtui", "nimella"}));
}

TEST_F(VanhaKartta, AnImportedMapIsChangedSoTheCloseQuestionOffersItWhole)
{
    tasot->Clear();
    ASSERT_TRUE(Lue_versio2_tiedosto(kiinnike("vl2_kartta.vl3")));
    for (const auto &t : tasot->TasoList)
        EXPECT_FALSE(t->CanClose()) << t->Data.Nimi.toStdString();
    msgs->setDefaultAnswer(mrNo);
    msgs->answer(mrCancel);
    EXPECT_FALSE(tasot->CanClose(false)); // the user is asked about the map and may cancel
    EXPECT_EQ(msgs->count(), 1);
}

} // namespace
