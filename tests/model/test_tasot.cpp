// The layer list: map file, save, save as, revert, close with its questions, parcel list files,
// tile markers, extents and failures that must leave every file as it was.
#include "model/vl_asetukset.h"
#include "tests/model/test_taso_apu.h"
#include "tests/platform/vl_taysi_levy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace vl_test;

namespace {

// Drives the layer list through files in a test folder and checks three things together: the bytes
// on disk, the flags and counts in memory, and the questions put to the user. A typical test
// builds layers with uusiTaso, names the map in state->KarttaFile, queues answers in msgs and then
// saves, reads or closes. The fakes link, ylos and ikkuna record the calls that leave the model. A
// plain layer name such as a.V3T ends up beside the map, so KarttaFile is set before a save. The
// command with empty bodies gives the undo stack something to lose.
class TyhjaUndo : public TUndoItem {
public:
    void DoCommand() override {}
    void Undo() override {}
    void Redo() override {}
};

class Tasot : public TasoTest {
protected:
    QString kartta() const { return polku(QStringLiteral("kartta.V3K")); }

    // Two layers with changed figures; every file holds "OLD" first.
    void kaksiMuuttunutta()
    {
        for (const char *n : {"a", "b"}) {
            TTaso *t = uusiTaso(QString::fromLatin1(n), 1, QString::fromLatin1(n) + QStringLiteral(".V3T"));
            t->AddKuvio(PisteKuvio(1, 1))->Muutos = true;
            ASSERT_TRUE(KirjoitaTiedosto(polku(t->Data.Tied), "OLD"));
        }
        ASSERT_TRUE(KirjoitaTiedosto(kartta(), "OLD"));
        ASSERT_TRUE(KirjoitaTiedosto(TTasot::LohkotDat(), "DAT"));
        // The flag of the list is separate from the figure flags above. It is set so that closing
        // has a map question to ask before the layer questions.
        tasot->Muutos = true;
    }
    // Tells a written file from an untouched one by its content, so it means something only for
    // files that were filled with "OLD" beforehand.
    bool kirjoitettu(const QString &nimi) const { return LueTiedosto(polku(nimi)) != "OLD"; }

    // A base-parcel layer and a growth-parcel layer whose parcels add lines when written.
    TTaso *lohkoTaso(const QString &nimi, int32_t tyyppi, const QString &tyyppiNimi, const QString &rivi)
    {
        TTaso *t = uusiTaso(nimi, tyyppi, nimi + QStringLiteral(".V3T"));
        auto k = std::make_unique<TKuvio>();
        k->KuvioTyyppi = tyyppiNimi;
        k->AddNew<TLohkoRiviOsa>()->Rivi = rivi;
        t->AddKuvio(std::move(k));
        return t;
    }
};

// One third and two thirds have no finite binary form, so a value that passes through a double
// anywhere on the way to the file or back comes out different and fails the exact comparisons.
TEST_F(Tasot, MapOfThreeLayersRoundTripsByteForByteWithExtendedValues)
{
    const long double x = 3400000.0L + 1.0L / 3.0L;
    // Guards the test itself: where long double is no wider than double, x would survive the cast
    // and the precision checks below would prove nothing.
    ASSERT_NE(static_cast<long double>(static_cast<double>(x)), x);
    state->KS->WZoom = 0.125L / 3.0L;
    state->KS->WMinXYZ.X = x;
    TTaso *y = uusiTaso(QStringLiteral("Yleinen ä"), 1, QStringLiteral("yleinen.V3T"));
    y->AddKuvio(PisteKuvio(x, 6800000.0L + 2.0L / 3.0L));
    y->Data.Kartat = {QStringLiteral("k")};
    TTaso *p = uusiTaso(QStringLiteral("Peruslohkot"), 2, QStringLiteral("pl.V3T"));
    p->AddKuvio(ViivaKuvio({{1, 1}, {2, 2}, {3, 1}}, QStringLiteral("ALUE")));
    TTaso *v = uusiTaso(QStringLiteral("Vilj"), 3, QStringLiteral(":TILA:vilj.V3T"));
    v->Data.Paivays = 45000.5L + 1.0L / 7.0L;
    v->AddKuvio(PisteKuvio(5, 5, QStringLiteral("VILJPISTE")));
    state->KarttaFile = kartta();
    ASSERT_TRUE(tasot->Talleta());

    const QByteArray karttaBytes = LueTiedosto(kartta());
    QList<QByteArray> tasoBytes;
    for (const char *n : {"yleinen.V3T", "pl.V3T", "vilj.V3T"})
        tasoBytes << LueTiedosto(polku(QString::fromLatin1(n)));

    // Read_Kartta brings in the view and the list of layers, and Read follows before the figures
    // are looked at. Both have to pass without a message.
    ASSERT_TRUE(tasot->Read_Kartta(kartta()));
    tasot->Read();
    EXPECT_EQ(msgs->count(), 0);
    ASSERT_EQ(tasot->Count(), 3);
    const TPointData *pd = tasot->Taso(0)->Kuviot.at(0)->Part(0)->AsPointData();
    EXPECT_EQ(pd->Param.XYZ.X, x);
    EXPECT_EQ(state->KS->WMinXYZ.X, x);
    EXPECT_EQ(tasot->Taso(2)->Data.Paivays, 45000.5L + 1.0L / 7.0L);
    // Builds the map again in memory from what was just read. A field lost or reordered in reading
    // shows up here, before the second save could overwrite the file.
    EXPECT_EQ(tasot->KarttaBytes(), karttaBytes);

    ASSERT_TRUE(tasot->Talleta());
    EXPECT_EQ(LueTiedosto(kartta()), karttaBytes);
    int i = 0;
    for (const char *n : {"yleinen.V3T", "pl.V3T", "vilj.V3T"})
        EXPECT_EQ(LueTiedosto(polku(QString::fromLatin1(n))), tasoBytes[i++]) << n;
}

// Two kinds of emptiness are accepted without a question: a file holding the view object and
// nothing after it, and a path where no file exists. The second still takes over the name in
// KarttaFile, so a later save goes to the new path.
TEST_F(Tasot, MapThatEndsAfterTheViewHasNoLayersAndAMissingMapIsEmpty)
{
    TStreamWriter w;
    w.WriteRootObject(*state->KS);
    ASSERT_TRUE(KirjoitaTiedosto(kartta(), w.Data()));
    ASSERT_TRUE(tasot->Read_Kartta(kartta()));
    EXPECT_EQ(tasot->Count(), 0);
    ASSERT_TRUE(tasot->Read_Kartta(polku(QStringLiteral("ei.V3K"))));
    EXPECT_EQ(tasot->Count(), 0);
    EXPECT_EQ(state->KarttaFile, polku(QStringLiteral("ei.V3K")));
    EXPECT_EQ(msgs->count(), 0);
    EXPECT_EQ(kysymykset, 0);
}

TEST_F(Tasot, TruncatedMapKeepsTheLayersReadAndItsOriginal)
{
    uusiTaso(QStringLiteral("a"), 1, QStringLiteral("/x/a.V3T"));
    uusiTaso(QStringLiteral("b"), 1, QStringLiteral("/x/b.V3T"));
    state->KarttaFile = kartta();
    ASSERT_TRUE(tasot->Save_Kartta());
    const QByteArray koko = LueTiedosto(kartta());
    // Losing four bytes damages the end of the second layer only. The first is still complete,
    // which is why one layer remains below.
    const QByteArray katkaistu = koko.left(koko.size() - 4);
    ASSERT_TRUE(KirjoitaTiedosto(kartta(), katkaistu));

    ASSERT_TRUE(tasot->Read_Kartta(kartta()));
    EXPECT_EQ(kysymykset, 1);
    EXPECT_EQ(tasot->Count(), 1);
    EXPECT_TRUE(tasot->KarttaVaurioitunut());
    // Reading must not repair or rewrite the damaged file. Its bytes move to .bak at the next
    // save, so whatever could not be read is still on disk after the map is overwritten.
    EXPECT_EQ(LueTiedosto(kartta()), katkaistu);
    ASSERT_TRUE(tasot->Save_Kartta());
    EXPECT_EQ(LueTiedosto(kartta() + QStringLiteral(".bak")), katkaistu);
}

// Of two layers of type 2 only the first reaches the disk and the parcel list. The parcel list is
// then copied to lohkot.dat and its path is sent over the link.
TEST_F(Tasot, SaveWritesOnlyTheFirstBaseLayerAndHandsTheParcelListOver)
{
    lohkoTaso(QStringLiteral("pl1"), 2, QStringLiteral("PERUSLOHKO"), QStringLiteral("PL1"));
    lohkoTaso(QStringLiteral("pl2"), 2, QStringLiteral("PERUSLOHKO"), QStringLiteral("PL2"));
    lohkoTaso(QStringLiteral("kl"), 2024, QStringLiteral("KASVULOHKO"), QString());
    state->KarttaFile = kartta();
    Asetus_Linkki = true;
    // An old line in the working list shows that each save starts the list afresh: "vanha" must
    // not turn up in the result.
    ASSERT_TRUE(KirjoitaTiedosto(TTasot::LohkotTmp(), "vanha\r\n"));
    ASSERT_TRUE(tasot->Talleta());
    EXPECT_TRUE(QFileInfo::exists(polku(QStringLiteral("pl1.V3T"))));
    EXPECT_FALSE(QFileInfo::exists(polku(QStringLiteral("pl2.V3T"))));
    // PL1 is the line of the base parcel. "KL 2024" comes from the growth layer and its type
    // number, as the parcel in it was given an empty line.
    EXPECT_EQ(LueTiedosto(TTasot::LohkotDat()), QByteArray("PL1\r\nKL 2024\r\n"));
    ASSERT_EQ(link.Lahetykset().size(), 1u);
    EXPECT_EQ(link.Lahetykset()[0].event, QStringLiteral("TARKISTALOHKOT"));
    EXPECT_EQ(link.Lahetykset()[0].viesti, dir + QStringLiteral("/lohkot.dat"));
    // The connection is closed after the message, so the last recorded call has to be the close.
    EXPECT_EQ(link.Nimet().last(), QStringLiteral("CloseDDE"));
}

// Copying the list and sending the message have different conditions. Parcels alone are enough to
// replace lohkot.dat, as in the second row with the link off, while a message needs both parcels
// and the link.
TEST_F(Tasot, SaveWithoutParcelsLeavesTheParcelListAndSendsNothing)
{
    struct Rivi {
        bool linkki;
        bool lohkoja;
        size_t lahetykset;
    };
    for (const Rivi &r : {Rivi{true, false, 0}, Rivi{false, true, 0}, Rivi{true, true, 1}}) {
        // The fixture is shared by all rows, so layers and recorded calls of the previous row are
        // dropped before the next one is set up.
        tasot->Clear();
        link.Kutsut.clear();
        Asetus_Linkki = r.linkki;
        if (r.lohkoja)
            lohkoTaso(QStringLiteral("pl"), 2, QStringLiteral("PERUSLOHKO"), QStringLiteral("PL"));
        else
            uusiTaso(QStringLiteral("y"), 1, QStringLiteral("y.V3T"))->AddKuvio(PisteKuvio(1, 1));
        state->KarttaFile = kartta();
        ASSERT_TRUE(KirjoitaTiedosto(TTasot::LohkotDat(), "DAT"));
        ASSERT_TRUE(tasot->Talleta());
        // Compares two truths: "DAT" must still be there exactly when the row has no parcels.
        EXPECT_EQ(LueTiedosto(TTasot::LohkotDat()) == "DAT", !r.lohkoja);
        EXPECT_EQ(link.Lahetykset().size(), r.lahetykset);
    }
}

// The first answer concerns the map, the following ones the layers in list order. All settles
// everything still open, so it ends the questions at once: one question when given for the map,
// two when given for the first layer. No skips one file and goes on, while Cancel writes nothing
// and makes CanClose return false.
TEST_F(Tasot, CloseQuestionsTable)
{
    struct Rivi {
        const char *nimi;
        int kartta;
        std::vector<int> tasot;
        bool karttaKirj, aKirj, bKirj;
        int kysymyksia;
        bool tulos;
    };
    const std::vector<Rivi> rivit = {
        {"Yes, layers Yes No", mrYes, {mrYes, mrNo}, true, true, false, 3, true},
        {"No, layers No Yes", mrNo, {mrNo, mrYes}, false, false, true, 3, true},
        {"All", mrAll, {}, true, true, true, 1, true},
        {"Yes, then All", mrYes, {mrAll}, true, true, true, 2, true},
        {"Cancel", mrCancel, {}, false, false, false, 1, false},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        tasot->Clear();
        kaksiMuuttunutta();
        state->KarttaFile = kartta();
        msgs->clear();
        msgs->answer(r.kartta);
        for (int v : r.tasot)
            msgs->answer(v);
        EXPECT_EQ(tasot->CanClose(false), r.tulos);
        EXPECT_EQ(msgs->count(), r.kysymyksia);
        EXPECT_EQ(kirjoitettu(QStringLiteral("kartta.V3K")), r.karttaKirj);
        EXPECT_EQ(kirjoitettu(QStringLiteral("a.V3T")), r.aKirj);
        EXPECT_EQ(kirjoitettu(QStringLiteral("b.V3T")), r.bKirj);
        // Closing with false as the argument leaves the parcel files alone even when the map and
        // the layers are written.
        EXPECT_EQ(LueTiedosto(TTasot::LohkotTmp()), QByteArray());
        EXPECT_EQ(LueTiedosto(TTasot::LohkotDat()), QByteArray("DAT"));
    }
}

// With true as the argument the result of CanClose has another meaning: it tells whether parcel
// lines were copied while the link is on. False therefore does not mean here that closing was
// refused. The call sends nothing itself, so the message is left to the caller.
TEST_F(Tasot, HandOverResultIsLinesCopiedWithTheLinkOn)
{
    struct Rivi {
        bool linkki, lohkoja, tulos;
    };
    for (const Rivi &r : {Rivi{true, true, true}, Rivi{false, true, false}, Rivi{true, false, false}}) {
        tasot->Clear();
        Asetus_Linkki = r.linkki;
        TTaso *t = r.lohkoja ? lohkoTaso(QStringLiteral("pl"), 2, QStringLiteral("PERUSLOHKO"), QStringLiteral("PL"))
                             : uusiTaso(QStringLiteral("y"), 1, QStringLiteral("y.V3T"));
        t->Muutos = true;
        tasot->Muutos = true;
        state->KarttaFile = kartta();
        msgs->clear();
        msgs->setDefaultAnswer(mrYes);
        link.Kutsut.clear();
        EXPECT_EQ(tasot->CanClose(true), r.tulos);
        EXPECT_EQ(msgs->count(), 1); // the layer question only
        EXPECT_TRUE(link.Lahetykset().empty());
    }
}

// The short name is resolved under the WMS folder and the full path is used as it stands. In both
// cases just the file poistahakemisto goes; the one with a 2 at the end shows that the name is
// matched whole and not by its beginning.
TEST_F(Tasot, SaveAndCloseRemoveTileMarkersForShortAndFullNames)
{
    const QString k1 = polku(QStringLiteral("WMS/lyhyt"));
    const QString k2 = polku(QStringLiteral("WMS2/pitka"));
    for (const QString &k : {k1, k2}) {
        ASSERT_TRUE(QDir().mkpath(k));
        ASSERT_TRUE(KirjoitaTiedosto(k + QStringLiteral("/poistahakemisto"), "x"));
        ASSERT_TRUE(KirjoitaTiedosto(k + QStringLiteral("/poistahakemisto2"), "x"));
    }
    uusiTaso(QStringLiteral("wms"), Taso_WMS, QStringLiteral("lyhyt"));
    uusiTaso(QStringLiteral("wms2"), Taso_WMS2, k2);
    state->KarttaFile = kartta();
    ASSERT_TRUE(tasot->Talleta());
    for (const QString &k : {k1, k2}) {
        EXPECT_FALSE(QFileInfo::exists(k + QStringLiteral("/poistahakemisto")));
        EXPECT_TRUE(QFileInfo::exists(k + QStringLiteral("/poistahakemisto2")));
    }
    // Save As removes them too.
    ASSERT_TRUE(KirjoitaTiedosto(k1 + QStringLiteral("/poistahakemisto"), "x"));
    ASSERT_TRUE(tasot->SaveAs_Kartta(polku(QStringLiteral("uusi.V3K"))));
    EXPECT_FALSE(QFileInfo::exists(k1 + QStringLiteral("/poistahakemisto")));
    // And Yes to the close question.
    ASSERT_TRUE(KirjoitaTiedosto(k1 + QStringLiteral("/poistahakemisto"), "x"));
    // The saves above left nothing to ask about, so the flag is raised again to bring up the
    // question that gets the Yes.
    tasot->Muutos = true;
    msgs->answer(mrYes);
    ASSERT_TRUE(tasot->CanClose(false));
    EXPECT_FALSE(QFileInfo::exists(k1 + QStringLiteral("/poistahakemisto")));
}

TEST_F(Tasot, SavingEndsEditingRegeneratesAndEmptiesTheUndoStack)
{
    uusiTaso(QStringLiteral("y"), 1, QStringLiteral("y.V3T"));
    TTaso *kl = uusiTaso(QStringLiteral("kl"), 2024, QStringLiteral("kl.V3T"));
    kl->Status2 = 1;
    // A growth parcel without a graph: regeneration does away with it before the layer is written.
    TKuvio *vanha = kl->AddKuvio(PisteKuvio(1, 1, QStringLiteral("KASVULOHKO")));
    g_UndoStack.Submit(std::make_unique<TyhjaUndo>());
    state->KarttaFile = kartta();
    ASSERT_TRUE(tasot->Talleta());
    EXPECT_EQ(kl->Status2, 0);
    // The figure is hidden and not deleted, which is why the pointer taken before the save may
    // still be used here.
    EXPECT_TRUE(vanha->GetHide());
    // Compares the whole list, so an extra call or another order fails as well.
    EXPECT_EQ(ylos.Kutsut, QStringList({"sivut", "merkki 1"}));
    EXPECT_GE(ikkuna.Invalidoinnit, 1);
    EXPECT_EQ(g_UndoStack.Count(), 0);
}

// The layer of type 3 counts towards the extent only while Asetus_Vilj_zoomall is on. Without it
// the maximum X stays at 10 although that layer has a point at 100.
TEST_F(Tasot, ExtentOfShownLayersAndTheSoilLayerSetting)
{
    TTaso *a = uusiTaso(QStringLiteral("a"), 1, QString());
    a->AddKuvio(PisteKuvio(10, 10));
    TTaso *v = uusiTaso(QStringLiteral("v"), 3, QString());
    v->AddKuvio(PisteKuvio(100, 200, QStringLiteral("VILJPISTE")));
    XYZ_Type mn, mx;
    ASSERT_TRUE(tasot->GetMinMaxXYZ(mn, mx));
    EXPECT_EQ(mx.X, 10);
    Asetus_Vilj_zoomall = true;
    ASSERT_TRUE(tasot->GetMinMaxXYZ(mn, mx));
    EXPECT_EQ(mx.Y, 200);
    EXPECT_EQ(tasot->Tasot_max.Y, 200);
    a->Status = 0;
    v->Status = 0;
    // With no shown layer the limits keep their starting values, minimum above maximum. A caller
    // has to look at the returned bool before using them.
    EXPECT_FALSE(tasot->GetMinMaxXYZ(mn, mx));
    EXPECT_EQ(mn.X, 1e31L);
    EXPECT_EQ(mx.Y, -1e31L);
}

TEST_F(Tasot, UnwritableMapFolderLeavesEveryFileAndFlag)
{
    // The layer has a full path to a writable folder, so only the map can fail. That its file
    // still says "OLD" shows that a failed map save does not go on to the layers.
    TTaso *t = uusiTaso(QStringLiteral("a"), 1, polku(QStringLiteral("a.V3T")));
    t->AddKuvio(PisteKuvio(1, 1))->Muutos = true;
    ASSERT_TRUE(KirjoitaTiedosto(polku(QStringLiteral("a.V3T")), "OLD"));
    tasot->Muutos = true;
    // Files cannot be created under /proc on Linux, not even by root, so the write fails whatever
    // rights the test runs with.
    state->KarttaFile = QStringLiteral("/proc/ei_kansiota/kartta.V3K");
    EXPECT_FALSE(tasot->Talleta());
    EXPECT_EQ(msgs->count(), 1);
    EXPECT_EQ(LueTiedosto(polku(QStringLiteral("a.V3T"))), QByteArray("OLD"));
    EXPECT_TRUE(tasot->Muutos);
    EXPECT_FALSE(t->CanClose());
    // A failed layer write on close keeps the map open.
    state->KarttaFile = kartta();
    // Now the roles are changed: the map can be written and the layer cannot. Both questions get
    // Yes, and the failed layer alone has to turn the result to false.
    t->Data.Tied = QStringLiteral("/proc/ei_kansiota/a.V3T");
    msgs->answer({mrYes, mrYes});
    EXPECT_FALSE(tasot->CanClose(false));
}

TEST_F(Tasot, YesToTheChangedQuestionSavesTheWholeMapBeforeReading)
{
    TTaso *t = uusiTaso(QStringLiteral("a"), 1, QStringLiteral("a.V3T"));
    t->AddKuvio(PisteKuvio(1, 1))->Muutos = true;
    state->KarttaFile = kartta();
    msgs->answer(mrYes);
    ASSERT_TRUE(tasot->Read_Kartta(polku(QStringLiteral("toinen.V3K"))));
    EXPECT_TRUE(QFileInfo::exists(kartta()));
    // A separate layer outside the list reads the file from disk, so the count below cannot come
    // from figures left in memory. KarttaFile is set back first, since Read_Kartta changed it to
    // the other map.
    TTaso l;
    l.Data.Tied = QStringLiteral("a.V3T");
    state->KarttaFile = kartta();
    l.ReadKuviot(true);
    EXPECT_EQ(l.Kuviot.size(), 1u); // the figure edit was written, not lost

    // When that save fails the open map stays.
    t = uusiTaso(QStringLiteral("b"), 1, QStringLiteral("/proc/ei/b.V3T"));
    t->AddKuvio(PisteKuvio(1, 1))->Muutos = true;
    msgs->answer(mrYes);
    EXPECT_FALSE(tasot->Read_Kartta(polku(QStringLiteral("kolmas.V3K"))));
    EXPECT_EQ(tasot->Count(), 1);
}

TEST_F(Tasot, RevertReadsTheMapAgainAndEmptiesTheUndoStack)
{
    TTaso *t = uusiTaso(QStringLiteral("a"), 1, QStringLiteral("a.V3T"));
    t->AddKuvio(PisteKuvio(1, 1));
    state->KarttaFile = kartta();
    ASSERT_TRUE(tasot->Talleta());
    // Memory now holds two figures and the file one. Reverting has to bring back one, without
    // asking about the changes it throws away.
    tasot->Taso(0)->AddKuvio(PisteKuvio(2, 2));
    tasot->Muutos = true;
    g_UndoStack.Submit(std::make_unique<TyhjaUndo>());
    tasot->UnDo_Kartta();
    EXPECT_EQ(g_UndoStack.Count(), 0);
    // The layer is fetched from the list again, because the revert rebuilds the list and t may no
    // longer be used.
    ASSERT_EQ(tasot->Count(), 1);
    EXPECT_EQ(tasot->Taso(0)->Kuviot.size(), 1u);
    EXPECT_FALSE(tasot->Muutos);
    EXPECT_EQ(msgs->count(), 0);

    g_UndoStack.Submit(std::make_unique<TyhjaUndo>());
    // Opening a map clears the undo stack just as reverting does, even when it is the same map. A
    // command kept past the reading could act on figures that are gone.
    ASSERT_TRUE(tasot->Read_Kartta(kartta()));
    EXPECT_EQ(g_UndoStack.Count(), 0);
}

TEST_F(Tasot, SaveAsWritesLayersBesideTheNewMapAndShapefilesThroughTheWriter)
{
    uusiTaso(QStringLiteral("a"), 1, QStringLiteral("a.V3T"))->AddKuvio(PisteKuvio(1, 1));
    TTaso *s = uusiTaso(QStringLiteral("s"), Taso_SHP, QStringLiteral("s.SHP"));
    s->Shape.ShapeType = 5;
    state->KarttaFile = kartta();
    ASSERT_TRUE(QDir().mkpath(polku(QStringLiteral("uusi"))));
    g_UndoStack.Submit(std::make_unique<TyhjaUndo>());
    ASSERT_TRUE(tasot->SaveAs_Kartta(polku(QStringLiteral("uusi/k.V3K"))));
    EXPECT_EQ(g_UndoStack.Count(), 0);
    EXPECT_EQ(state->KarttaFile, polku(QStringLiteral("uusi/k.V3K")));
    EXPECT_TRUE(QFileInfo::exists(polku(QStringLiteral("uusi/k.V3K"))));
    EXPECT_TRUE(QFileInfo::exists(polku(QStringLiteral("uusi/a.V3T"))));
    // The map was never saved under its first name, so a file there would mean that Save As wrote
    // to the old path too.
    EXPECT_FALSE(QFileInfo::exists(kartta()));
    // The shapefile layer goes out through ylos, which records the layer name and the shape type
    // set above.
    EXPECT_TRUE(ylos.Kutsut.contains(QStringLiteral("shape s 5")));

    // A failed Save As keeps the old name.
    EXPECT_FALSE(tasot->SaveAs_Kartta(QStringLiteral("/proc/ei/k.V3K")));
    EXPECT_EQ(state->KarttaFile, polku(QStringLiteral("uusi/k.V3K")));
}

// The working parcel list is made on a save even when no layer has parcels. If its folder is
// missing the user gets one warning, but the save still returns true and the map is written.
TEST_F(Tasot, ParcelListIsCreatedWhenMissingAndAMissingCustomerFolderNeverBlocksTheSave)
{
    uusiTaso(QStringLiteral("a"), 1, QStringLiteral("a.V3T"));
    state->KarttaFile = kartta();
    ASSERT_FALSE(QFileInfo::exists(TTasot::LohkotTmp()));
    ASSERT_TRUE(tasot->Talleta());
    EXPECT_TRUE(QFileInfo(TTasot::LohkotTmp()).isFile());
    EXPECT_EQ(msgs->count(), 0);

    state->Tila_DIR = polku(QStringLiteral("ei_ole"));
    ASSERT_TRUE(tasot->Talleta());
    EXPECT_EQ(msgs->count(), 1); // a warning
    EXPECT_TRUE(QFileInfo::exists(kartta()));
}

// Both flags are checked on the layer object created by reading, so they must have travelled
// through the files.
TEST_F(Tasot, LockedAdministrationLayerStaysLockedAfterReopening)
{
    TTaso *t = uusiTaso(QStringLiteral("hkl"), 2, QStringLiteral("hkl.V3T"));
    t->Data.HKL = true;
    t->Data.Lukko = true;
    state->KarttaFile = kartta();
    ASSERT_TRUE(tasot->Talleta());
    ASSERT_TRUE(tasot->Read_Kartta(kartta()));
    tasot->Read();
    ASSERT_EQ(tasot->Count(), 1);
    EXPECT_TRUE(tasot->Taso(0)->Lukossa());
    EXPECT_TRUE(tasot->Taso(0)->HKL());
}

// A missing layer gives false and one message for each check. A growth layer under editing gives
// true and still one message, so the message count and the result have to be read separately.
TEST_F(Tasot, LayerChecksAskForTheMissingLayer)
{
    EXPECT_FALSE(tasot->YN_KLtaso_kartalla());
    EXPECT_FALSE(tasot->YN_Viljavuustaso_kartalla());
    EXPECT_EQ(msgs->count(), 2);
    uusiTaso(QStringLiteral("kl"), 2024, QString())->Status2 = 1;
    uusiTaso(QStringLiteral("v"), 3, QString());
    msgs->clear();
    EXPECT_TRUE(tasot->YN_KLtaso_kartalla());
    EXPECT_TRUE(tasot->YN_Viljavuustaso_kartalla());
    EXPECT_EQ(msgs->count(), 1); // shown later: the growth layer is being edited
}

TEST_F(Tasot, AnalysisPointsOfShownSoilLayersWithTheirDate)
{
    TTaso *v = uusiTaso(QStringLiteral("v"), 3, QString());
    v->Data.Analyysi = QStringLiteral("AN7");
    // The fraction must be cut and not rounded: 3.75 taken as 4 would print 3.1.1900.
    v->Data.Paivays = 3.75L; // 2 January 1900, in the morning
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = QStringLiteral("VILJPISTE");
    k->KuvioLinkki = QStringLiteral("N1");
    auto *pl = k->AddNew<TPointLineData>();
    // 10.125 is exact in binary, so this is a true half. It has to become 10.13, where rounding
    // halves to even would give 10.12.
    pl->Param.XYZ1.X = 10.125L;
    pl->Param.XYZ1.Y = 20;
    v->AddKuvio(std::move(k));
    uusiTaso(QStringLiteral("piilossa"), 3, QString())->Status = 0;
    uusiTaso(QStringLiteral("y"), 1, QString())->AddKuvio(PisteKuvio(1, 1));
    QStringList L;
    tasot->Get_anal_pisteet(L);
    // The list is flat: a layer gives TASO, its analysis and its date, and each point then gives
    // PISTE, two coordinates and its link. The hidden layer and the layer of type 1 add nothing,
    // not even a heading.
    EXPECT_EQ(L, QStringList({"TASO", "AN7", "2.1.1900", "PISTE", "10.13", "20.00", "N1"}));
}

// The disk runs full after one good save. A failed save may neither shorten the old files nor
// clear a change flag, as the changed figure then exists in memory only.
TEST_F(Tasot, FullDiskSaveKeepsTheMapAndItsLayersAndTellsTheUser)
{
    TaysiLevy levy;
    if (!levy.ok())
        GTEST_SKIP() << "no right to mount a tmpfs";
    state->Tila_DIR = state->Kartta_DIR = levy.polku(QString());
    state->KarttaFile = levy.polku(QStringLiteral("farm.V3K"));
    TTaso *t = uusiTaso(QStringLiteral("Pellot"), 1, QStringLiteral("pellot.V3T"));
    t->AddKuvio(PisteKuvio(1, 1));
    ASSERT_TRUE(tasot->Talleta());
    const QByteArray karttaEnnen = LueTiedosto(state->KarttaFile);
    const QByteArray tasoEnnen = LueTiedosto(levy.polku(QStringLiteral("pellot.V3T")));
    // Two empty files would also compare equal later, so the starting content is checked first.
    ASSERT_FALSE(karttaEnnen.isEmpty());
    ASSERT_FALSE(tasoEnnen.isEmpty());

    TKuvio *uusi = t->AddKuvio(PisteKuvio(2, 2));
    uusi->Muutos = true;
    t->SetMuutos();
    ASSERT_TRUE(levy.tayta());
    msgs->clear();
    EXPECT_FALSE(tasot->Talleta());
    EXPECT_EQ(LueTiedosto(state->KarttaFile), karttaEnnen);
    EXPECT_EQ(LueTiedosto(levy.polku(QStringLiteral("pellot.V3T"))), tasoEnnen);
    ASSERT_GE(msgs->count(), 1);
    EXPECT_TRUE(msgs->last().Msg.contains(state->KarttaFile)) << qPrintable(msgs->last().Msg);
    // The change is remembered by the list, the layer and the figure. All three must stay set, or
    // a later close could pass without asking.
    EXPECT_TRUE(tasot->Muutos);
    EXPECT_TRUE(t->Muutos);
    EXPECT_TRUE(uusi->Muutos);

    // The layer file alone, written while the map file fits.
    levy.vapauta();
    ASSERT_TRUE(tasot->Save_Kartta());
    ASSERT_TRUE(levy.tayta());
    msgs->clear();
    EXPECT_FALSE(t->Talleta());
    EXPECT_EQ(LueTiedosto(levy.polku(QStringLiteral("pellot.V3T"))), tasoEnnen);
    EXPECT_EQ(msgs->count(), 1);
    EXPECT_TRUE(t->Muutos);
    EXPECT_TRUE(uusi->Muutos);
    EXPECT_FALSE(t->CanClose());
}

// Each way of saving runs twice on the same layer, first with a failing writer and then with a
// working one. Nothing is edited in between, so the second run also depends on the flags that the
// first left standing.
TEST_F(Tasot, ShapefileLayerNotWrittenIsReportedAndNeverCountedAsSaved)
{
    struct Rivi {
        const char *nimi;
        std::function<bool()> tallenna;
    };
    const std::vector<Rivi> rivit = {
        {"save", [this] { return tasot->Talleta(); }},
        {"save as", [this] { return tasot->SaveAs_Kartta(polku(QStringLiteral("toinen.V3K"))); }},
        {"close with Yes", [this] {
             msgs->answer({mrYes, mrYes});
             return tasot->CanClose(false);
         }},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        tasot->Clear();
        state->KarttaFile = kartta();
        TTaso *s = uusiTaso(QStringLiteral("s"), Taso_SHP, QStringLiteral("s.SHP"));
        TKuvio *k = s->AddKuvio(PisteKuvio(1, 1));
        k->Muutos = true;
        s->SetMuutos();
        msgs->clear();
        ylos.ShapeTulos = false; // no writer, or it failed
        EXPECT_FALSE(r.tallenna());
        EXPECT_TRUE(msgs->texts().join(QLatin1Char('|')).contains(QStringLiteral("s.SHP")));
        EXPECT_TRUE(k->Muutos);
        EXPECT_FALSE(s->CanClose());
        // The name is a const char pointer, so it is made a string to compare the text and not the
        // address.
        if (std::string(r.nimi) != "close with Yes")
            EXPECT_TRUE(tasot->Muutos); // the map is not saved either

        ylos.ShapeTulos = true;
        msgs->clear();
        EXPECT_TRUE(r.tallenna());
        EXPECT_TRUE(s->CanClose());
    }
}

// No figure is edited after the first save. The changed header has to be enough for the layer to
// get its own question and be written.
TEST_F(Tasot, CloseWithYesWritesALayerWhoseOnlyChangeIsItsHeader)
{
    TTaso *t = uusiTaso(QStringLiteral("vilj"), Taso_Vilj, QStringLiteral("vilj.V3T"));
    t->AddKuvio(PisteKuvio(1, 1, QStringLiteral("VILJPISTE")));
    state->KarttaFile = kartta();
    ASSERT_TRUE(tasot->Talleta());
    t->Data.Analyysi = QStringLiteral("AN9");
    t->Data.Paivays = 45001;
    t->Data.Lukko = true;
    t->SetMuutos();
    msgs->answer({mrYes, mrYes});
    ASSERT_TRUE(tasot->CanClose(false));
    EXPECT_EQ(msgs->count(), 2); // the map, then the layer
    // Comparing with the bytes the layer would produce now proves that the file is current; the
    // reading below proves that those bytes carry the new header values.
    EXPECT_EQ(LueTiedosto(polku(QStringLiteral("vilj.V3T"))), t->TasoTiedostoBytes());
    TTaso luettu;
    ASSERT_TRUE(luettu.LueTasoTiedosto(LueTiedosto(polku(QStringLiteral("vilj.V3T")))));
    EXPECT_EQ(luettu.Data.Analyysi, QStringLiteral("AN9"));
    EXPECT_EQ(luettu.Data.Paivays, 45001);
    EXPECT_TRUE(luettu.Data.Lukko);
    EXPECT_FALSE(t->Muutos);
}

} // namespace
