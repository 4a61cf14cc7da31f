// The agency XML window's preview and transfer, and the WFS fetch of the farm's base parcels,
// against the recording sibling link, main window, message dialog and dialog script.
#include "link/vl_ddeviesti.h"
#include "link/vl_hkl.h"
#include "link/vl_wfs.h"
#include "model/vl_asetukset.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_tike_koord_eroFrm.h"
#include "ui/dialogs/vl_tike_koord_ero_sweFrm.h"
#include "ui/dialogs/vl_tike_xmlFrm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

using namespace vl_test;

namespace {

// Puts ready-made parcel records into the window and checks what its preview and transfer buttons
// leave on the layer, on the undo stack, in the link and in the messages. The fixture owns the
// state and the layers behind the globals, and old parcels are laid on the layer before a button
// is pressed. Replaced and undone figures are hidden, not removed, so the tests tell the visible
// figures from the total. The WFS test instead lets the fake link write the files that the window
// then reads.
TRengas suorakulmio(long double x, long double y, long double w, long double h)
{
    return {{x, y, 0, 1}, {x + w, y, 0, 1}, {x + w, y + h, 0, 1}, {x, y + h, 0, 1}, {x, y, 0, 1}};
}

TRengas nelio(long double x, long double y, long double s) { return suorakulmio(x, y, s, s); }

Tperuslohko lohko(const QString &id, const QString &nimi, std::vector<TRengas> renkaat, const QString &ala = QStringLiteral("5.25"))
{
    Tperuslohko L;
    L.peruslohkotunnus = id;
    L.peruslohkonimi = nimi;
    L.peruslohkoala = ala;
    for (const TRengas &R : renkaat)
        for (const XYZ_Type &p : R) {
            // Relies on a new record's box starting out so that the first point replaces all four
            // limits.
            L.minX = std::min(L.minX, p.X);
            L.minY = std::min(L.minY, p.Y);
            L.maxX = std::max(L.maxX, p.X);
            L.maxY = std::max(L.maxY, p.Y);
        }
    // The label point is the middle of the box over all the rings: for a square of 100 at 1000,
    // 1000 it is 1050, 1050.
    L.tunnusX = (L.minX + L.maxX) / 2;
    L.tunnusY = (L.minY + L.maxY) / 2;
    // Must come after the loop, since the move empties renkaat.
    L.alueList = std::move(renkaat);
    return L;
}

// Gets an expected text by calling the message function itself under a recorder that lives only
// for this call. The tests thus check which message came with which values, and do not repeat its
// wording.
QString teksti(const std::function<void()> &viesti)
{
    MessageRecorder r;
    viesti();
    return r.count() ? r.last().Msg : QString();
}

void kirjoita(const QString &tied, const QByteArray &b)
{
    // The WFS files go into a subfolder that may not exist yet; mkpath also succeeds when it does.
    QDir().mkpath(QFileInfo(tied).absolutePath());
    QFile f(tied);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// State and layers are members declared before the window, so they outlive it, and the globals
// only borrow them.
class SiirtoTest : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        juuri = tempDir();
        // Both folders are the same one: the WFS folder lies under it and the sibling's parcel
        // file directly in it.
        state.Kartta_DIR = juuri;
        state.Tila_DIR = juuri;
        g_State = &state;
        g_Tasot = &tasot;
        PL = tasot.AddTaso(std::make_unique<TTaso>());
        PL->Data.Tyyppi = Taso_PL;
        PL->Data.Nimi = QStringLiteral("Peruslohkot");
        PL->Status2 = 1;
        Asetus_Linkki = true;
        // A fixed day, so that the date the fetch writes into the layer's name can be compared.
        hkl.Tanaan = [] { return QDate(2025, 3, 5); };
        g_hkl = &hkl;
        form = std::make_unique<Tvl_tike_xml_form>();
        form->resize(600, 500);
        form->Taso = 0;
    }
    void TearDown() override
    {
        form.reset();
        // The stack is global and outlives the fixture. Its steps concern figures of this test's
        // layers, so they are cleared while the layers still exist, and the next test counts from
        // zero.
        g_UndoStack.Clear();
        g_hkl = nullptr;
        g_Tasot = nullptr;
        g_State = nullptr;
    }
    // An old base parcel on the layer: the ring as its area part.
    TKuvio *vanha(const QString &id, const TRengas &R, TTaso *t = nullptr)
    {
        Tperuslohko L = lohko(id, QStringLiteral("Vanha"), {R}, QStringLiteral("4.00"));
        // The layer takes the figure over; the returned pointer is good until the layer's figures
        // are cleared.
        return (t ? t : PL)->AddKuvio(TikeKuvio(L, R));
    }
    // Brings the window to the state after a read, with the first parcel selected. It only adds to
    // the combo box, so a second call in one test needs putsaa first.
    void valitse(std::vector<Tperuslohko> lista)
    {
        // The list goes in before the entries, because adding the first entry already selects it
        // and may run the change handler.
        form->peruslohkoList = std::move(lista);
        for (const Tperuslohko &L : form->peruslohkoList)
            form->ComboBox1->addItem(L.peruslohkotunnus + QStringLiteral(" - ") + L.peruslohkonimi);
        form->ComboBox1->setCurrentIndex(0);
        // Called by hand: index 0 is current since the first entry was added, so setting it again
        // signals no change.
        form->ComboBox1Change();
    }
    // The visible figures in layer order, so a newly moved one comes last.
    std::vector<TKuvio *> naytetyt() const
    {
        std::vector<TKuvio *> k;
        for (const auto &K : PL->Kuviot)
            if (!K->GetHide())
                k.push_back(K.get());
        return k;
    }

    QString juuri;
    TState state;
    TTasot tasot;
    TTaso *PL = nullptr;
    Tvl_hkl hkl;
    FakeDDELinkki link;
    FakeKarttaIkkuna ikkuna;
    vl::TDialogiKasikirjoitus skripti;
    std::unique_ptr<Tvl_tike_xml_form> form;
};

TEST_F(SiirtoTest, PreviewComparesWithTheOldParcelOfTheIdentifier)
{
    const QString id = QStringLiteral("1234567890");
    const std::vector<Tperuslohko> lista = {lohko(id, QStringLiteral("Pelto"), {nelio(1000, 1000, 100)})};
    // Each case lays one old parcel, or none, on the layer and gives the verdict expected against
    // the new one at 1000, 1000.
    struct Tapaus {
        const char *nimi;
        TRengas vanha; // empty: none
        bool kaukana, samat;
        // Kilometres to one decimal: 340 m gives 0.3. At exactly 200 m the parcel does not yet
        // count as far, and the text stays empty.
        const char *km;
    } tapaukset[] = {
        {"none", {}, false, false, ""},
        {"340 m east", nelio(660, 1000, 100), true, false, "0.3"},
        {"200 m exactly", nelio(800, 1000, 100), false, false, ""},
        {"identical", nelio(1000, 1000, 100), false, true, ""},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        PL->Kuviot.clear();
        if (!t.vanha.empty())
            vanha(id, t.vanha);
        const TTikeEsikatselu E = TikeEsikatselu(lista, id, QStringLiteral("Peruslohkot"), 400, 300);
        // Asserted because a preview without a record has nothing to compare.
        ASSERT_NE(E.Lohko, nullptr);
        EXPECT_EQ(E.Vanha, !t.vanha.empty());
        EXPECT_EQ(E.Kaukana, t.kaukana);
        EXPECT_EQ(E.Samat, t.samat);
        EXPECT_EQ(E.Km, QString::fromUtf8(t.km));
        ASSERT_FALSE(E.Tekstit.empty());
        if (t.vanha.empty())
            EXPECT_EQ(E.Tekstit[0].Teksti, u"Uusi siirretään tasolle \"Peruslohkot\" (ala 5.25ha)");
        else
            EXPECT_EQ(E.Tekstit[1].Teksti, u"Vanha on tasolla \"Peruslohkot\" (ala 1.00 ha)");
        if (t.samat)
            EXPECT_EQ(E.Tekstit.back().Teksti, u"XML-tiedoston ja kartan lohko ovat samanlaisia.");
        if (t.kaukana)
            EXPECT_EQ(E.Tekstit.back().Teksti, u"UUSI JA VANHA LOHKO OVAT KARTALLA ERI PAIKASSA (ero 0.3 km)");
    }
    // One extra point in the old outline: no longer the same.
    PL->Kuviot.clear();
    TRengas R = nelio(1000, 1000, 100);
    // The new point lies on the bottom edge, so shape and area are unchanged. The outlines still
    // differ, as they are compared by their points.
    R.insert(R.begin() + 1, XYZ_Type{1050, 1000, 0, 1});
    vanha(id, R);
    EXPECT_FALSE(TikeEsikatselu(lista, id, QString(), 400, 300).Samat);
    // Scale: the box's shape decides which side fills it.
    PL->Kuviot.clear();
    // The box is 100 wide and 50 high: 400 / 100 = 4 and 300 / 50 = 6, and the smaller one is used
    // so that both sides fit.
    const std::vector<Tperuslohko> levea = {lohko(id, QString(), {{{0, 0, 0, 1}, {100, 0, 0, 1}, {100, 50, 0, 1}, {0, 0, 0, 1}}})};
    EXPECT_EQ(TikeEsikatselu(levea, id, QString(), 400, 300).Mittakaava, 4);
    // The box is 50 wide and 100 high: 400 / 50 = 8 and 300 / 100 = 3, so now the height decides.
    const std::vector<Tperuslohko> korkea = {lohko(id, QString(), {{{0, 0, 0, 1}, {50, 0, 0, 1}, {50, 100, 0, 1}, {0, 0, 0, 1}}})};
    EXPECT_EQ(TikeEsikatselu(korkea, id, QString(), 400, 300).Mittakaava, 3);
    // A view without height gives the scale 0.
    EXPECT_EQ(TikeEsikatselu(korkea, id, QString(), 400, 0).Mittakaava, 0);
}

TEST_F(SiirtoTest, MovingOneParcelRegistersItOnceForAllItsFigures)
{
    // Two separate rings: two figures, one registration, one link code for both.
    // 250 m × 210 m: 5.25 ha.
    valitse({lohko(QStringLiteral("1234567890"), QStringLiteral("Pel\r\nto"),
                   {suorakulmio(0, 0, 250, 210), suorakulmio(500, 0, 250, 210)})});
    // The sibling answers with its code 17 and an area of 5,30, which differs from the 5.25 sent
    // and so brings up the comparison message. One answer is queued, as one registration is
    // expected.
    link.Vastaukset.push_back(FakeDDELinkki::Rivi(QStringLiteral("00000000LISÄÄPERUSLOHKO,O,17,1234567890,5,30")));
    MessageRecorder viestit;
    const std::vector<TKuvio *> k = form->Siirra_lohko(QStringLiteral("1234567890"), QStringLiteral("Pel\r\nto"));
    ASSERT_EQ(k.size(), 2u);
    ASSERT_EQ(link.Lahetykset().size(), 1u);
    const auto s = link.Lahetykset()[0];
    // The command text is put together again from the recorded values, which shows what the
    // sibling would receive.
    IDDELinkki arg;
    arg.DDEviesti_vl_pa = s.vl_pa;
    arg.DDEviesti_viran = s.viran;
    // The line break in the middle of the name is gone: a command is a single line.
    EXPECT_EQ(DDEKomento(TDDEEvent::LISAAPERUSLOHKO_XML, arg, s.viesti, false), u"LISÄÄPERUSLOHKO,5.25,1234567890,Pelto");
    EXPECT_EQ(viestit.texts(),
              QStringList({teksti([] { Msg_Pinta_ala_Vertailu(QStringLiteral("5,30"), QStringLiteral("5.25")); })}));
    for (TKuvio *f : k) {
        EXPECT_EQ(f->KuvioLinkki, u"17");
        EXPECT_FALSE(f->GetHide());
    }
    EXPECT_EQ(ikkuna.ResetToolButtonKutsut, 1);
}

TEST_F(SiirtoTest, MappedUnansweredAndUnlinkedParcels)
{
    Tperuslohko kytketty = lohko(QStringLiteral("1"), QStringLiteral("A"), {nelio(0, 0, 100)});
    // A parcel that already has a code takes it as it is, and the link is not called at all.
    kytketty.srPeruslohkotunnus = QStringLiteral("9");
    valitse({kytketty, lohko(QStringLiteral("2"), QStringLiteral("B"), {nelio(0, 0, 100), nelio(500, 0, 100)})});
    MessageRecorder viestit;
    auto k = form->Siirra_lohko(QStringLiteral("1"), QStringLiteral("A"));
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0]->KuvioLinkki, u"9");
    EXPECT_TRUE(link.Kutsut.empty());
    // No answer (a cancelled wait): every figure of the parcel is hidden.
    k = form->Siirra_lohko(QStringLiteral("2"), QStringLiteral("B"));
    // No answer was queued for this parcel. Its figures are built all the same and handed back,
    // but hidden.
    ASSERT_EQ(k.size(), 2u);
    EXPECT_TRUE(k[0]->GetHide());
    EXPECT_TRUE(k[1]->GetHide());
    link.Kutsut.clear();
    Asetus_Linkki = false;
    k = form->Siirra_lohko(QStringLiteral("2"), QStringLiteral("B"));
    EXPECT_TRUE(link.Kutsut.empty());
    EXPECT_EQ(k[0]->KuvioLinkki, u"");
    // With the link switched off there is no answer to wait for, so the figure stays visible
    // without a code. This is the difference from the unanswered case.
    EXPECT_FALSE(k[0]->GetHide());
}

// Two old figures share the identifier and each gets its own question. The new parcel goes on the
// map as soon as one of them may be replaced.
TEST_F(SiirtoTest, MoveOneDecidesEachOldFigureOnItsOwnAnswerAsOneUndoStep)
{
    Asetus_Linkki = false;
    const QString id = QStringLiteral("1234567890");
    TKuvio *a = vanha(id, nelio(0, 0, 100));
    TKuvio *b = vanha(id, nelio(0, 0, 100));
    valitse({lohko(id, QStringLiteral("Pelto"), {nelio(0, 0, 100)})});
    {
        MessageRecorder viestit;
        viestit.answer({mrNo, mrNo});
        form->Button4->click();
        EXPECT_EQ(viestit.count(), 2);
        EXPECT_EQ(naytetyt(), (std::vector<TKuvio *>{a, b}));
        // With No to both nothing is built, and no empty step is left on the undo stack.
        EXPECT_EQ(g_UndoStack.Count(), 0);
    }
    MessageRecorder viestit;
    viestit.answer({mrYes, mrNo});
    form->Button4->click();
    EXPECT_EQ(viestit.texts()[0], teksti([] { Msg_Korvataanko_PL(QStringLiteral("1234567890 - Pelto")); }));
    std::vector<TKuvio *> nyt = naytetyt();
    ASSERT_EQ(nyt.size(), 2u);
    // The first answer hid a, the second kept b, and the new figure follows it on the layer.
    EXPECT_EQ(nyt[0], b);
    TKuvio *uusi = nyt[1];
    EXPECT_TRUE(a->GetHide());
    EXPECT_EQ(ikkuna.ZoomAllKutsut, 1);
    ASSERT_EQ(g_UndoStack.Count(), 1);
    // Hiding the old figure and adding the new one are one step, so a single Undo brings a back
    // and hides the new one.
    g_UndoStack.Undo();
    EXPECT_EQ(naytetyt(), (std::vector<TKuvio *>{a, b}));
    g_UndoStack.Redo();
    EXPECT_EQ(naytetyt(), (std::vector<TKuvio *>{b, uusi}));
}

TEST_F(SiirtoTest, AFarParcelAsksTheWarningFirstInTheLanguage)
{
    Asetus_Linkki = false;
    const QString id = QStringLiteral("1");
    // The old parcel lies 1000 m from the new one, far enough for the warning.
    vanha(id, nelio(0, 0, 100));
    valitse({lohko(id, QStringLiteral("Pelto"), {nelio(1000, 0, 100)})});
    EXPECT_TRUE(form->teeUusiKartta);
    MessageRecorder viestit;
    skripti.vastaa([](QDialog &d) { ASSERT_TRUE(qobject_cast<Tvl_tike_koord_ero_Form *>(&d)); qobject_cast<Tvl_tike_koord_ero_Form *>(&d)->BitBtn2->click(); });
    form->Button4->click();
    // Declining the warning ends the move before the replacement question, and nothing is built.
    EXPECT_EQ(viestit.count(), 0);
    EXPECT_EQ(PL->Kuviot.size(), 1u);
    Kieli_Suomi = false;
    Kieli_Ruotsi = true;
    skripti.vastaa([](QDialog &d) {
        auto *f = qobject_cast<Tvl_tike_koord_ero_swe_Form *>(&d);
        ASSERT_TRUE(f);
        // The declining button is the default, so a plain Enter does not move the parcel.
        EXPECT_TRUE(f->BitBtn2->isDefault());
        f->BitBtn1->click();
    });
    // Accepting the warning does not stand for the replacement: the usual question still follows
    // and needs its own answer.
    viestit.answer(mrYes);
    form->Button4->click();
    EXPECT_EQ(naytetyt().size(), 1u);
    // Two figures in all but one visible: the old one is hidden and not deleted.
    EXPECT_EQ(PL->Kuviot.size(), 2u);
    EXPECT_EQ(skripti.Naytetyt, QStringList({"Tvl_tike_koord_ero_Form", "Tvl_tike_koord_ero_swe_Form"}));
}

TEST_F(SiirtoTest, MoveAllRefusesParcelsOnTheLayerSkipsPassivatedAndBuildsEachOnce)
{
    Asetus_Linkki = false;
    // One identifier already on the layer is enough to refuse the whole move: parcel 1 is not
    // moved either.
    vanha(QStringLiteral("2"), nelio(0, 0, 10));
    valitse({lohko(QStringLiteral("1"), QStringLiteral("A"), {nelio(0, 0, 100)}),
             lohko(QStringLiteral("2"), QStringLiteral("B"), {nelio(200, 0, 100)})});
    {
        MessageRecorder viestit;
        form->Button2->click();
        EXPECT_EQ(viestit.texts(), QStringList({teksti([] { Msg_XML_Lohko_Jo_Tasolla(); })}));
        EXPECT_EQ(PL->Kuviot.size(), 1u);
    }
    PL->Kuviot.clear();
    // Empties the combo box and the list, as valitse would otherwise add to the entries of the
    // first half.
    form->putsaa();
    // The identifier 1 twice: its two records build two figures, not four.
    valitse({lohko(QStringLiteral("1"), QStringLiteral("A"), {nelio(0, 0, 100)}),
             lohko(QStringLiteral("1"), QStringLiteral("A"), {nelio(500, 0, 100)}),
             lohko(QStringLiteral("3"), QStringLiteral("C (passivoitu) "), {nelio(900, 0, 100)}),
             lohko(QStringLiteral("4"), QStringLiteral("D"), {nelio(200, 0, 100)})});
    // Shown first, so that the hidden window below proves that the transfer closed it.
    form->show();
    MessageRecorder viestit;
    form->Button2->click();
    EXPECT_EQ(viestit.texts(), QStringList({teksti([] { Msg_Passivoidut_PL(QStringLiteral("1")); }),
                                            teksti([] { Msg_Lohkot_Siirretty(QStringLiteral("Peruslohkot")); })}));
    // Two figures for identifier 1 and one for 4. Parcel 3 is skipped for the mark in its name and
    // counted in the first message.
    EXPECT_EQ(PL->Kuviot.size(), 3u);
    EXPECT_FALSE(form->isVisible());
    // The whole transfer is one step, so one Undo takes every figure off the map.
    ASSERT_EQ(g_UndoStack.Count(), 1);
    g_UndoStack.Undo();
    EXPECT_TRUE(naytetyt().empty());
}

TEST_F(SiirtoTest, WfsFetchEmptiesTheFolderAndListsEachParcelOnce)
{
    const QString wfs = juuri + QStringLiteral("/WFS");
    kirjoita(wfs + QStringLiteral("/vanha.XML"), "left by an earlier fetch");
    // Builds a collection with one triangle for each identifier. They are 100 wide and start 200
    // apart, at 0, 200 and so on, so no two touch.
    auto gml = [](std::initializer_list<const char *> idt) {
        QString s = QStringLiteral("<?xml version=\"1.0\"?>\n<wfs:FeatureCollection>");
        int x = 0;
        for (const char *id : idt) {
            s += QStringLiteral("<gml:featureMember><mavi:F><mavi:PLOHKONRO>%1</mavi:PLOHKONRO><mavi:PLOHKONIMI>N%1</mavi:PLOHKONIMI>"
                                "<mavi:VUOSIVAIHE>2025.2</mavi:VUOSIVAIHE><mavi:GEOLOC><gml:Polygon><gml:outerBoundaryIs>"
                                "<gml:LinearRing><gml:coordinates>%2,0 %3,0 %3,100 %2,0</gml:coordinates></gml:LinearRing>"
                                "</gml:outerBoundaryIs></gml:Polygon></mavi:GEOLOC></mavi:F></gml:featureMember>")
                     .arg(QString::fromUtf8(id))
                     .arg(x)
                     .arg(x + 100);
            x += 200;
        }
        return (s + QStringLiteral("</wfs:FeatureCollection>")).toUtf8();
    };
    bool tyhja = false;
    link.Vastaukset.push_back([&](IDDELinkki &l) {
        // Looked at when the request reaches the link, before the answer writes its files: the old
        // file has to be gone by then, not merely at the end.
        tyhja = WFSTiedostot(wfs).isEmpty();
        kirjoita(wfs + QStringLiteral("/WFS_Tiltun_lohkot.XML"), gml({"1", "2"}));
        // Parcel 2 is in both files, so four features must give a list of three.
        kirjoita(wfs + QStringLiteral("/WFS_muut.XML"), gml({"2", "3"}));
        FakeDDELinkki::Rivi(QStringLiteral("00000000NOUDAWFS,O,2025,WFS_TILTUNLOHKOT,WFS_PERUSLOHKOT"))(l);
    });
    // Answers are used in the order they were queued: the first serves the fetch, this one the
    // parcel file that is asked for after it.
    link.Vastaukset.push_back([&](IDDELinkki &l) {
        kirjoita(juuri + QStringLiteral("/srperuslohkot.dat"), "1\n2\n3\n4\n5\n17;2;N2;1.00;käytössä;\n");
        FakeDDELinkki::Rivi(QStringLiteral("LUEPERUSLOHKOT"))(l);
    });
    MessageRecorder viestit;
    viestit.answer({mrYes, mrNo}); // fetch? spring? (No: summer)
    form->Button6->click();
    EXPECT_TRUE(tyhja);
    EXPECT_EQ(WFS_Karttatilanne, QLatin1Char('2'));
    QStringList tapahtumat;
    for (const auto &s : link.Lahetykset())
        tapahtumat << s.event;
    EXPECT_EQ(tapahtumat, QStringList({"NOUDAWFS", "KIRJOITAPERUSLOHKOT"}));
    ASSERT_EQ(form->peruslohkoList.size(), 3u);
    EXPECT_EQ(form->ComboBox1->itemText(0), u"1 - N1");
    // The sibling's only row names parcel 2, the second in the list, and gives it the code 17.
    EXPECT_EQ(form->peruslohkoList[1].srPeruslohkotunnus, u"17");
    EXPECT_EQ(form->peruslohkoList[2].peruslohkotunnus, u"3");
    // The fetch writes its source and the fixed day into the layer's name, without leading zeros.
    EXPECT_EQ(PL->Data.Nimi, u"Peruslohkot (Vipu 5.3.2025)");
    EXPECT_EQ(ikkuna.Viestit, QStringList({"Hallinnon lohkojen nouto onnistui"}));
    EXPECT_EQ(form->piirtoPeruslohkotunnus, u"1");
}

TEST_F(SiirtoTest, CaptionsFollowTheLanguageAndTheOpenerChecksTheEditLayer)
{
    form->AsetaKieli();
    EXPECT_EQ(form->windowTitle(), u"Hallinnon lohkojen nouto");
    EXPECT_EQ(form->Button4->text(), u"Siirrä kartalle");
    Kieli_Suomi = false;
    Kieli_Ruotsi = true;
    form->AsetaKieli();
    EXPECT_EQ(form->windowTitle(), u"Flyttning av Tikes XML-fil");
    EXPECT_EQ(form->Label1->text(), u"Basskifte");
    EXPECT_EQ(form->Button3->text(), u"Stäng");
    // A new window, because the first one still carries the Swedish captions and would hide that
    // the third language shows others.
    Tvl_tike_xml_form kolmas;
    Kieli_Ruotsi = false;
    kolmas.AsetaKieli();
    EXPECT_EQ(kolmas.windowTitle(), u"Tiken XML -tiedoston siirto");
    EXPECT_EQ(kolmas.Button4->text(), u"Siirra kartalle");
    // The language goes back to Finnish, as the opener below is checked by its Finnish title.
    Kieli_Suomi = true;

    PL->Data.Tyyppi = Taso_Yleinen;
    MessageRecorder viestit;
    NaytaTikeXMLIkkuna();
    EXPECT_EQ(viestit.texts(), QStringList({teksti([] { Msg_Hallinnon_Lohkot_Vain_PL(); })}));
    // On a general layer the opener gives its message and shows no window.
    EXPECT_TRUE(skripti.Naytetyt.isEmpty());
    PL->Data.Tyyppi = Taso_PL;
    // The script rejects the window at once, so the opener returns and the test can go on.
    skripti.vastaa([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), u"Hallinnon lohkojen nouto");
        d.reject();
    });
    NaytaTikeXMLIkkuna();
    EXPECT_EQ(skripti.Naytetyt, QStringList({"Tvl_tike_xml_form"}));
}

} // namespace
