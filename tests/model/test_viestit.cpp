// The message catalogue: the language rule, texts, captions, buttons and focus by language,
// arguments, and the wiring of every named message to its row.
#include "model/vl_viestit.h"

#include "model/vl_global.h"
#include "model/vl_stream.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// The three markers differ from one another and contain no percent sign, so swapped arguments or a
// placeholder left unfilled show up in the message text.
const QString A1 = QStringLiteral("A1");
const QString A2 = QStringLiteral("A2");
const QString A3 = QStringLiteral("A3");

// Every named message; a call returns the question's answer, or -1 for an information message.
struct Entry {
    TViesti id;
    // Wrapping each call in the same signature lets one loop run information messages and
    // questions alike. The -1 comes from the lambda and not from the message, so it tells the two
    // kinds apart.
    std::function<int()> call;
};
// A new message needs an entry here as well as its row in the catalogue, because the first test
// compares the size of this array with ViestienMaara. The id and the function in an entry must
// name the same message, or the text check against the row fails. Functions that take arguments
// get the markers in placeholder order.
const Entry kAll[] = {
    {TViesti::Msg_Uusi_Kartta_Ensin, [] { Msg_Uusi_Kartta_Ensin(); return -1; }},
    {TViesti::Msg_Suojakaista_Yli_3m, [] { Msg_Suojakaista_Yli_3m(); return -1; }},
    {TViesti::Msg_Kopiointi_Kuvataso, [] { Msg_Kopiointi_Kuvataso(); return -1; }},
    {TViesti::Msg_Kopiointi_Eri_Tyypit, [] { Msg_Kopiointi_Eri_Tyypit(); return -1; }},
    {TViesti::Msg_Vilj_Tyyppi_Vari, [] { Msg_Vilj_Tyyppi_Vari(); return -1; }},
    {TViesti::Msg_Vilj_Vain_Naytepisteet, [] { Msg_Vilj_Vain_Naytepisteet(); return -1; }},
    {TViesti::Msg_PL_Muodostus_Epaonnistui, [] { Msg_PL_Muodostus_Epaonnistui(); return -1; }},
    {TViesti::Msg_MR_Muodostus_Epaonnistui, [] { Msg_MR_Muodostus_Epaonnistui(); return -1; }},
    {TViesti::Msg_Ei_Toteutettu, [] { Msg_Ei_Toteutettu(); return -1; }},
    {TViesti::Msg_Kartta_Ei_Avaudu, [] { Msg_Kartta_Ei_Avaudu(A1); return -1; }},
    {TViesti::Msg_Valitse_Muokattava_Taso, [] { Msg_Valitse_Muokattava_Taso(); return -1; }},
    {TViesti::Msg_Valitse_Taso, [] { Msg_Valitse_Taso(); return -1; }},
    {TViesti::Msg_Napsauta_KL_Tunnuspiste, [] { Msg_Napsauta_KL_Tunnuspiste(); return -1; }},
    {TViesti::Msg_Lisaystaso_Ei_Valittu, [] { Msg_Lisaystaso_Ei_Valittu(); return -1; }},
    {TViesti::Msg_Lisaystaso_Ei_Valittu2, [] { Msg_Lisaystaso_Ei_Valittu2(); return -1; }},
    {TViesti::Msg_PL_Tyyppi_Ei_Muuteta, [] { Msg_PL_Tyyppi_Ei_Muuteta(); return -1; }},
    {TViesti::Msg_PL_Vari_Ei_Muuteta, [] { Msg_PL_Vari_Ei_Muuteta(); return -1; }},
    {TViesti::Msg_Tiedot_Nakyvat_Myohemmin, [] { Msg_Tiedot_Nakyvat_Myohemmin(); return -1; }},
    {TViesti::Msg_Avaa_KL_Taso, [] { Msg_Avaa_KL_Taso(); return -1; }},
    {TViesti::Msg_Avaa_Vilj_Taso, [] { Msg_Avaa_Vilj_Taso(); return -1; }},
    {TViesti::Msg_PL_Jo_KL, [] { Msg_PL_Jo_KL(); return -1; }},
    {TViesti::Msg_PL_Tunnus_Puuttuu, [] { Msg_PL_Tunnus_Puuttuu(); return -1; }},
    {TViesti::Msg_Virheellinen_Siirto, [] { Msg_Virheellinen_Siirto(); return -1; }},
    {TViesti::Msg_Pinta_ala_Vertailu, [] { Msg_Pinta_ala_Vertailu(A1, A2); return -1; }},
    {TViesti::Msg_KL_Tunnuspiste_Vaarassa_Paikassa, [] { Msg_KL_Tunnuspiste_Vaarassa_Paikassa(A1, A2); return -1; }},
    {TViesti::Msg_Napsauta_Tason_Nimi, [] { Msg_Napsauta_Tason_Nimi(); return -1; }},
    {TViesti::Msg_Aseta_Mittakaavajana, [] { Msg_Aseta_Mittakaavajana(); return -1; }},
    {TViesti::Msg_Haku_Vain_Piste_Viiva_KL, [] { Msg_Haku_Vain_Piste_Viiva_KL(); return -1; }},
    {TViesti::Msg_Valitse_Siirrettava_Taso, [] { Msg_Valitse_Siirrettava_Taso(); return -1; }},
    {TViesti::Msg_KL_Taso_Vain_KL_Tasoksi, [] { Msg_KL_Taso_Vain_KL_Tasoksi(); return -1; }},
    {TViesti::Msg_Kopiointi_Vain_Talletetut, [] { Msg_Kopiointi_Vain_Talletetut(); return -1; }},
    {TViesti::Msg_PL_Reunaviivavirhe, [] { Msg_PL_Reunaviivavirhe(A1); return -1; }},
    {TViesti::Msg_Taso_Lukittu, [] { Msg_Taso_Lukittu(); return -1; }},
    {TViesti::Msg_Taso_Lukittu_Poisto, [] { Msg_Taso_Lukittu_Poisto(); return -1; }},
    {TViesti::Msg_Ei_Kirjoitinta, [] { Msg_Ei_Kirjoitinta(); return -1; }},
    {TViesti::Msg_Oletko_Varma, [] { return Msg_Oletko_Varma(); }},
    {TViesti::Msg_Tasot_Muuttuneet, [] { return Msg_Tasot_Muuttuneet(); }},
    {TViesti::Msg_Kartta_Muuttunut, [] { return Msg_Kartta_Muuttunut(A1); }},
    {TViesti::Msg_Kartan_Taso_Muuttunut, [] { return Msg_Kartan_Taso_Muuttunut(A1, A2); }},
    {TViesti::Msg_Muokataanko_PL, [] { return Msg_Muokataanko_PL(); }},
    {TViesti::Msg_Muokataanko_MR, [] { return Msg_Muokataanko_MR(); }},
    {TViesti::Msg_Kartta_On_Jo, [] { return Msg_Kartta_On_Jo(); }},
    {TViesti::Msg_Peruuta_Kaikki, [] { return Msg_Peruuta_Kaikki(); }},
    {TViesti::Msg_Napsauta_Uusi_KL, [] { return Msg_Napsauta_Uusi_KL(); }},
    {TViesti::Msg_Poistetaanko_Taso, [] { return Msg_Poistetaanko_Taso(); }},
    {TViesti::Msg_Kopioidaanko_Taso, [] { return Msg_Kopioidaanko_Taso(); }},
    {TViesti::Msg_Kopioidaanko_Tasot_Samalle, [] { return Msg_Kopioidaanko_Tasot_Samalle(); }},
    {TViesti::Msg_Poistetaanko_PL, [] { return Msg_Poistetaanko_PL(); }},
    {TViesti::Msg_Poistetaanko_MR, [] { return Msg_Poistetaanko_MR(); }},
    {TViesti::Msg_Poistetaanko_Kartta, [] { return Msg_Poistetaanko_Kartta(); }},
    {TViesti::Msg_Poistetaanko_Kaikki_KL, [] { return Msg_Poistetaanko_Kaikki_KL(); }},
    {TViesti::Msg_Poistetaanko_Kaikki_MK, [] { return Msg_Poistetaanko_Kaikki_MK(); }},
    {TViesti::Msg_Poistetaanko_Kuvatiedostot, [] { return Msg_Poistetaanko_Kuvatiedostot(); }},
    {TViesti::Msg_Sailytetaanko_Kuvatiedostot, [] { return Msg_Sailytetaanko_Kuvatiedostot(); }},
    {TViesti::Msg_VX_EXE_Puuttuu, [] { Msg_VX_EXE_Puuttuu(A1); return -1; }},
    {TViesti::Msg_Hakemisto_Valilyonteja, [] { Msg_Hakemisto_Valilyonteja(); return -1; }},
    {TViesti::Msg_Talletettava_Taso_Ei_Valittu, [] { Msg_Talletettava_Taso_Ei_Valittu(); return -1; }},
    {TViesti::Msg_GPX_Taso_Ei_Valittu, [] { Msg_GPX_Taso_Ei_Valittu(); return -1; }},
    {TViesti::Msg_Ei_EUREF_FIN, [] { Msg_Ei_EUREF_FIN(); return -1; }},
    {TViesti::Msg_DXF_Ei_KL_Tasolle, [] { Msg_DXF_Ei_KL_Tasolle(); return -1; }},
    {TViesti::Msg_KAR_Ei_KL_Tasolle, [] { Msg_KAR_Ei_KL_Tasolle(); return -1; }},
    {TViesti::Msg_DXF_Ei_Vilj_Tasolle, [] { Msg_DXF_Ei_Vilj_Tasolle(); return -1; }},
    {TViesti::Msg_KAR_Ei_Vilj_Tasolle, [] { Msg_KAR_Ei_Vilj_Tasolle(); return -1; }},
    {TViesti::Msg_Sarkamo_Ei_Kaynnissa, [] { Msg_Sarkamo_Ei_Kaynnissa(); return -1; }},
    {TViesti::Msg_Honkamo_Ei_Kaynnissa, [] { Msg_Honkamo_Ei_Kaynnissa(); return -1; }},
    {TViesti::Msg_Linkki_Sarkamo_Pois, [] { Msg_Linkki_Sarkamo_Pois(); return -1; }},
    {TViesti::Msg_PL_Tunnukset_Ei_Kytketa, [] { Msg_PL_Tunnukset_Ei_Kytketa(); return -1; }},
    {TViesti::Msg_Shape_Pisteita, [] { Msg_Shape_Pisteita(); return -1; }},
    {TViesti::Msg_Shape_Ei_Alueita, [] { Msg_Shape_Ei_Alueita(); return -1; }},
    {TViesti::Msg_Shape_Vain_PL_Yleinen, [] { Msg_Shape_Vain_PL_Yleinen(); return -1; }},
    {TViesti::Msg_Pistetiedosto_Vain_Yleinen_Vilj, [] { Msg_Pistetiedosto_Vain_Yleinen_Vilj(); return -1; }},
    {TViesti::Msg_Pistetiedosto_Muoto, [] { Msg_Pistetiedosto_Muoto(); return -1; }},
    {TViesti::Msg_Pistetiedosto_Muoto_Vilj, [] { Msg_Pistetiedosto_Muoto_Vilj(); return -1; }},
    {TViesti::Msg_Hallinnon_Lohkot_Vain_PL, [] { Msg_Hallinnon_Lohkot_Vain_PL(); return -1; }},
    {TViesti::Msg_Hallinnon_KL_Vain_KL, [] { Msg_Hallinnon_KL_Vain_KL(); return -1; }},
    {TViesti::Msg_Garmin_Yleinen_Vilj, [] { Msg_Garmin_Yleinen_Vilj(); return -1; }},
    {TViesti::Msg_Magellan_Jaljet_Yleinen, [] { Msg_Magellan_Jaljet_Yleinen(); return -1; }},
    {TViesti::Msg_Magellan_Yleinen_Vilj, [] { Msg_Magellan_Yleinen_Vilj(); return -1; }},
    {TViesti::Msg_GPSU_Jaljet_Yleinen, [] { Msg_GPSU_Jaljet_Yleinen(); return -1; }},
    {TViesti::Msg_GPSU_Yleinen_Vilj, [] { Msg_GPSU_Yleinen_Vilj(); return -1; }},
    {TViesti::Msg_Garmin_Jaljet_Yleinen, [] { Msg_Garmin_Jaljet_Yleinen(); return -1; }},
    {TViesti::Msg_GPX_Yleinen_Vilj, [] { Msg_GPX_Yleinen_Vilj(); return -1; }},
    {TViesti::Msg_GPX_Vain_Vilj_Yleinen, [] { Msg_GPX_Vain_Vilj_Yleinen(); return -1; }},
    {TViesti::Msg_XML_Lohko_Jo_Tasolla, [] { Msg_XML_Lohko_Jo_Tasolla(); return -1; }},
    {TViesti::Msg_Lohkot_Siirretty, [] { Msg_Lohkot_Siirretty(A1); return -1; }},
    {TViesti::Msg_XML_Ei_Tike_Maaritys, [] { Msg_XML_Ei_Tike_Maaritys(); return -1; }},
    {TViesti::Msg_XML_Versio_Ei_Tuettu, [] { Msg_XML_Versio_Ei_Tuettu(A1); return -1; }},
    {TViesti::Msg_XML_Ylimaarainen_Reunaviiva, [] { Msg_XML_Ylimaarainen_Reunaviiva(A1); return -1; }},
    {TViesti::Msg_Vaara_KL_Taso, [] { Msg_Vaara_KL_Taso(A1); return -1; }},
    {TViesti::Msg_XML_OK, [] { Msg_XML_OK(); return -1; }},
    {TViesti::Msg_XML_Virhe_Pisteessa, [] { Msg_XML_Virhe_Pisteessa(A1, A2, A3); return -1; }},
    {TViesti::Msg_Ei_Garmin_TXT, [] { Msg_Ei_Garmin_TXT(); return -1; }},
    {TViesti::Msg_Ei_GPX, [] { Msg_Ei_GPX(); return -1; }},
    {TViesti::Msg_Garmin_Siirretty, [] { Msg_Garmin_Siirretty(A1); return -1; }},
    {TViesti::Msg_Siirto_Peruttu, [] { Msg_Siirto_Peruttu(); return -1; }},
    {TViesti::Msg_Ei_Magellan_TXT, [] { Msg_Ei_Magellan_TXT(); return -1; }},
    {TViesti::Msg_Magellan_Siirretty, [] { Msg_Magellan_Siirretty(A1); return -1; }},
    {TViesti::Msg_Siirto_Peruttu2, [] { Msg_Siirto_Peruttu2(); return -1; }},
    {TViesti::Msg_Ei_GPSU_TXT, [] { Msg_Ei_GPSU_TXT(); return -1; }},
    {TViesti::Msg_GPSU_Siirretty, [] { Msg_GPSU_Siirretty(A1); return -1; }},
    {TViesti::Msg_Siirto_Peruttu3, [] { Msg_Siirto_Peruttu3(); return -1; }},
    {TViesti::Msg_WMS_Hakemisto_Puuttuu, [] { Msg_WMS_Hakemisto_Puuttuu(); return -1; }},
    {TViesti::Msg_Ilmakuva_Noudettu, [] { Msg_Ilmakuva_Noudettu(); return -1; }},
    {TViesti::Msg_Maastokartta_Noudettu, [] { Msg_Maastokartta_Noudettu(); return -1; }},
    {TViesti::Msg_Ilmakuvia_Liikaa, [] { Msg_Ilmakuvia_Liikaa(A1); return -1; }},
    {TViesti::Msg_Maastokarttoja_Liikaa, [] { Msg_Maastokarttoja_Liikaa(A1); return -1; }},
    {TViesti::Msg_Ilmakuva_Vain_ETRS, [] { Msg_Ilmakuva_Vain_ETRS(); return -1; }},
    {TViesti::Msg_Maastokartta_Vain_ETRS, [] { Msg_Maastokartta_Vain_ETRS(); return -1; }},
    {TViesti::Msg_Ilmakuva_PL_Puuttuu, [] { Msg_Ilmakuva_PL_Puuttuu(); return -1; }},
    {TViesti::Msg_Passivoidut_PL, [] { Msg_Passivoidut_PL(A1); return -1; }},
    {TViesti::Msg_Talletetaanko_Shape, [] { return Msg_Talletetaanko_Shape(); }},
    {TViesti::Msg_Korvataanko_Tiedosto, [] { return Msg_Korvataanko_Tiedosto(A1); }},
    {TViesti::Msg_Tuodaanko_Shape, [] { return Msg_Tuodaanko_Shape(); }},
    {TViesti::Msg_Siirretaanko_Uudelleen, [] { return Msg_Siirretaanko_Uudelleen(); }},
    {TViesti::Msg_Korvataanko_PL, [] { return Msg_Korvataanko_PL(A1); }},
    {TViesti::Msg_Lue_PL_Tiedostosta, [] { return Msg_Lue_PL_Tiedostosta(); }},
    {TViesti::Msg_Nouda_PL_VIPU, [] { return Msg_Nouda_PL_VIPU(); }},
    {TViesti::Msg_Valitse_Karttatilanne, [] { return Msg_Valitse_Karttatilanne(); }},
    {TViesti::Msg_Nouda_KL_VIPU, [] { return Msg_Nouda_KL_VIPU(); }},
    {TViesti::Msg_Korvataanko_Hallinnon_KL, [] { return Msg_Korvataanko_Hallinnon_KL(); }},
    {TViesti::Msg_Uudempi_Versio, [] { return Msg_Uudempi_Versio(); }},
    {TViesti::Msg_Linkki_Honkamo_Pois, [] { Msg_Linkki_Honkamo_Pois(); return -1; }},
};

// The index is the button's bit number in TMsgDlgButtons: bit 0 is "Kyllä", bit 1 "Ei", bit 2
// "OK", bit 6 "Kyllä kaikkiin" and bit 7 "Peruuta". The empty strings hold the places of the bits
// between and after them, so removing one would shift the later captions onto the wrong buttons.
const QStringList kFiCaptions = {"Kyllä", "Ei", "OK", "", "", "", "Kyllä kaikkiin", "Peruuta", ""};

// Picks the captions of the buttons in the set, going from the lowest bit up, so the result has
// the order of the bits however the set was put together. With bits 0, 1, 6 and 7 set it gives
// "Kyllä", "Ei", "Kyllä kaikkiin", "Peruuta".
QStringList shown(TMsgDlgButtons set, const QStringList &all)
{
    QStringList out;
    for (int i = 0; i < all.size(); ++i)
        if (set & (1u << i))
            out << all[i];
    return out;
}

class Viestit : public vl_test::GlobalsTest {
protected:
    // Takes the place of the real dialog: it notes each call and replies with the default answer.
    // GoogleTest builds a new fixture for each test, so neither calls nor answers carry over from
    // one test to the next.
    vl_test::MessageRecorder rec;
};

} // namespace

TEST_F(Viestit, EveryNamedMessageShowsItsOwnRowInFinnishAndSwedish)
{
    YN_Metsamoodi = true; // lets Msg_Linkki_Honkamo_Pois show
    // The answer is passed back through the question functions, so the result check below proves
    // that they return what the dialog gave and not a value of their own.
    rec.setDefaultAnswer(mrAll);
    ASSERT_EQ(std::size(kAll), size_t(ViestienMaara));
    // Collects the ids over both languages. A set keeps an id once, so running the table twice
    // does not raise its size.
    std::set<int> seen;
    for (TKieli kieli : {TKieli::Suomi, TKieli::Ruotsi}) {
        SetKieli(kieli);
        const bool sv = kieli == TKieli::Ruotsi;
        for (const Entry &e : kAll) {
            const TViestiRivi &r = ViestiRivi(e.id);
            SCOPED_TRACE(std::string(r.Nimi) + (sv ? " sv" : " fi"));
            seen.insert(int(e.id));
            // Without this the count below would include the messages of earlier entries.
            rec.clear();
            const int result = e.call();
            ASSERT_EQ(rec.count(), 1);
            const TMessageDlgCall &c = rec.last();
            // A row with no Swedish text is expected to show the Finnish one. The caption further
            // down has no such fallback: in Swedish it is taken from OtsikkoSv as it is.
            const QString pohja = QString::fromUtf16(sv && r.Sv ? r.Sv : r.Fi);
            // The same three arguments are given for each row. Those a template has no placeholder
            // for are left unused, so the table need not say how many a message takes.
            EXPECT_EQ(c.Msg, SijoitaArgumentit(pohja, {A1, A2, A3}));
            // Catches an entry whose function passes fewer arguments than its template asks for.
            // The markers hold no percent sign, so one found here can only come from the template.
            EXPECT_FALSE(c.Msg.contains(QLatin1Char('%'))) << "an argument was left out";
            EXPECT_EQ(c.Caption, QString::fromUtf16(sv ? r.OtsikkoSv : r.OtsikkoFi));
            EXPECT_EQ(c.DlgType, r.Tyyppi);
            EXPECT_EQ(c.Buttons, r.Napit);
            // A row marked as a question must return the dialog's answer and the others the
            // lambda's -1, which ties the Kysymys flag to the kind of function behind the message.
            EXPECT_EQ(result, r.Kysymys ? mrAll : -1);
        }
    }
    // Together with the size check at the top this shows that no id is listed twice: a duplicate
    // would leave the set smaller than the array.
    EXPECT_EQ(seen.size(), size_t(ViestienMaara));
}

TEST_F(Viestit, ThirdLanguageShowsOnlyTheAgencyAndSaveQuestions)
{
    SetKieli(TKieli::Muu);
    YN_Metsamoodi = true;
    rec.setDefaultAnswer(mrYes);
    // These four appear in Finnish even in the third language, but their buttons carry empty
    // captions.
    const std::set<std::string> alwaysFinnish = {"Msg_Lue_PL_Tiedostosta", "Msg_Nouda_PL_VIPU",
                                                 "Msg_Valitse_Karttatilanne", "Msg_Nouda_KL_VIPU"};
    // These appear in Finnish too, with the Finnish button captions.
    const std::set<std::string> saveQuestions = {"Msg_Tasot_Muuttuneet", "Msg_Kartta_Muuttunut",
                                                 "Msg_Kartan_Taso_Muuttunut"};
    std::set<std::string> shownNames;
    for (const Entry &e : kAll) {
        const TViestiRivi &r = ViestiRivi(e.id);
        SCOPED_TRACE(r.Nimi);
        rec.clear();
        const int result = e.call();
        // A question that is not shown returns mrNone, so its caller must be ready for an answer
        // that is neither yes nor no. For an information message the -1 is just the lambda's own
        // value.
        if (rec.count() == 0) {
            EXPECT_EQ(result, r.Kysymys ? mrNone : -1);
            continue;
        }
        ASSERT_EQ(rec.count(), 1);
        shownNames.insert(r.Nimi);
        // An information message would give -1 here and fail, so this also proves that whatever is
        // shown in the third language is a question.
        EXPECT_EQ(result, mrYes);
        EXPECT_EQ(rec.last().Msg, SijoitaArgumentit(QString::fromUtf16(r.Fi), {A1, A2, A3}));
        EXPECT_EQ(rec.last().Caption, QString::fromUtf16(r.OtsikkoFi));
        if (alwaysFinnish.count(r.Nimi)) {
            // Builds a list of two empty strings, one for each of the two buttons. The buttons are
            // still there, they just have no caption.
            EXPECT_EQ(rec.last().ShownCaptions(), QStringList(QList<QString>(2, QString())));
        } else {
            EXPECT_EQ(rec.last().ShownCaptions(), shown(r.Napit, kFiCaptions));
        }
    }
    // Joins the two groups, seven names in all. Comparing whole sets finds both a message that
    // should have stayed hidden and one that failed to appear.
    std::set<std::string> expected = alwaysFinnish;
    expected.insert(saveQuestions.begin(), saveQuestions.end());
    EXPECT_EQ(shownNames, expected);
}

TEST_F(Viestit, LanguageTable)
{
    // One message in one language with what the dialog should receive. When shown is false the
    // fields after it are fillers and are not compared.
    struct Case {
        const char *label;
        TKieli kieli;
        std::function<int()> call;
        bool shown;
        QString text, caption;
        int type;
        TMsgDlgButtons buttons;
        // Position of the focused button counted from 0 among the buttons shown, so 1 in a yes and
        // no question is the "Ei" button.
        int focus;
        QStringList captions;
    };
    // Lines inside a message are parted by a lone \r. The comparison is exact, so a \n in its
    // place would fail.
    const QString uusiFi = "Perusta ensimmäiseksi uusi kartta\rtoiminnolla Tiedostot/Uusi kartta.\r"
                           "Sen jälkeen voit aloittaa kartan piirtämisen.";
    const QString uusiSv = "Gör först en ny karta med funktionen\rEditering/Ny karta.\r"
                           "Efter det kan du börja rita kartan.";
    const QString mr = "Haluatko varmasti muokata metsänreuna viivoja?";
    const QString siirFi = "Tiedosto on ehkä jo siirretty.\rSiirretäänkö pisteet uudelleen ?";
    const QString siirSv = "Filen är kanske redan flyttad.\rVill du läsa punkterna igen ?";
    const QString tilanne = "Ohjelma voi hakea joko kevään tukihakutilanteen karttatiedot tai\r"
                            "kesän aikana mahdollisesti muuttuneet karttatiedot.\r\r"
                            "Haluatko hakea kevään tiedot? Kyllä=kevät, Ei=kesä";
    const QString hallinnon = "Poistetaan tällä karttatasolla olevat kasvulohkot ja \r"
                              "noudetaan tasolle hallinnon kasvulohkot sellaisina \r"
                              "kuin ne ovat tällä hetkellä Vipu-palvelussa?";
    const QString kirj = "Kirjoitinta ei ole asennettu.";
    const QStringList ok = {"OK"};
    // Turns a message function that returns nothing into one that returns -1, so it fits the same
    // field as the questions, which already return an int. The inner lambda copies the pointer f,
    // because it is called long after this outer call has ended.
    auto info = [](void (*f)()) { return [f] { f(); return -1; }; };
    const auto S = TKieli::Suomi, R = TKieli::Ruotsi, M = TKieli::Muu;
    // The rows are chosen where a language changes more than the words. "siirretään" focuses "Ei"
    // in Finnish but the first button in Swedish, and keeps the caption "Huomio" in both. "mr sv"
    // pairs a Finnish text with the caption "Obs" and Swedish buttons. "maastokarttoja sv" shows a
    // text without its argument "72", and "kytketä sv" expects the Swedish text of another row,
    // Msg_Linkki_Sarkamo_Pois.
    const Case cases[] = {
        {"uusi fi", S, info(Msg_Uusi_Kartta_Ensin), true, uusiFi, "Huomio", 2, mbOK, 0, ok},
        {"uusi sv", R, info(Msg_Uusi_Kartta_Ensin), true, uusiSv, "Obs", 2, mbOK, 0, ok},
        {"uusi muu", M, info(Msg_Uusi_Kartta_Ensin), false, {}, {}, 0, 0, 0, {}},
        {"mr fi", S, Msg_Muokataanko_MR, true, mr, "Huomio", 2, mbOKCancel, 0, {"OK", "Peruuta"}},
        {"mr sv", R, Msg_Muokataanko_MR, true, mr, "Obs", 2, mbOKCancel, 0, {"OK", "Ångra"}},
        {"mr muu", M, Msg_Muokataanko_MR, false, {}, {}, 0, 0, 0, {}},
        {"kirjoitin fi", S, info(Msg_Ei_Kirjoitinta), true, kirj, "Virhe", 1, mbOK, 0, ok},
        {"kirjoitin sv", R, info(Msg_Ei_Kirjoitinta), true, kirj, "Virhe", 1, mbOK, 0, ok},
        {"siirretään fi", S, Msg_Siirretaanko_Uudelleen, true, siirFi, "Huomio", 2, mbYesNo, 1,
         {"Kyllä", "Ei"}},
        {"siirretään sv", R, Msg_Siirretaanko_Uudelleen, true, siirSv, "Huomio", 2, mbYesNo, 0,
         {"Ja", "Nej"}},
        {"karttatilanne muu", M, Msg_Valitse_Karttatilanne, true, tilanne,
         "Valitse noudettava karttatilanne", 2, mbYesNo, 0, {"", ""}},
        {"hallinnon fi", S, Msg_Korvataanko_Hallinnon_KL, true, hallinnon, "Huomio", 2, mbYesNo, 0,
         {"Kyllä", "Ei"}},
        {"hallinnon sv", R, Msg_Korvataanko_Hallinnon_KL, true, hallinnon, "Obs", 2, mbYesNo, 0,
         {"Ja", "Nej"}},
        {"hallinnon muu", M, Msg_Korvataanko_Hallinnon_KL, false, {}, {}, 0, 0, 0, {}},
        {"lohkot siirretty sv", R, [] { Msg_Lohkot_Siirretty("PL 2024"); return -1; }, true,
         "Lohkot on siirretty tasolle \"PL 2024\"", "Huomio", 2, mbOK, 0, ok},
        {"kartta muuttunut muu", M, [] { return Msg_Kartta_Muuttunut("Tila"); }, true,
         "Kartan  \" Tila \"\rtiedoissa on muutoksia. Talletetaanko ?", "Huomio", 2,
         mbYesNoAllCancel, 0, {"Kyllä", "Ei", "Kyllä kaikkiin", "Peruuta"}},
        {"maastokarttoja sv", R, [] { Msg_Maastokarttoja_Liikaa("72"); return -1; }, true,
         "Maastokartta...", "Huomio", 2, mbOK, 0, ok},
        {"kytketä sv", R, info(Msg_PL_Tunnukset_Ei_Kytketa), true,
         QString::fromUtf16(ViestiRivi(TViesti::Msg_Linkki_Sarkamo_Pois).Sv), "Obs", 2, mbOK, 0, ok},
    };
    // Applies to all the rows, since rec.clear() in the loop drops the recorded calls but leaves
    // the default answer in force.
    rec.setDefaultAnswer(mrNo);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        SetKieli(c.kieli);
        rec.clear();
        const int result = c.call();
        // An assertion that ends the test is needed here, because the code below reads the last
        // recorded call and there would be none.
        ASSERT_EQ(rec.count(), c.shown ? 1 : 0);
        if (!c.shown) {
            // Both values are allowed because the hidden rows are of both kinds: "uusi muu" is an
            // information message and gives -1, while "mr muu" and "hallinnon muu" are questions
            // and give mrNone.
            EXPECT_TRUE(result == mrNone || result == -1);
            continue;
        }
        const TMessageDlgCall &m = rec.last();
        EXPECT_EQ(m.Msg, c.text);
        EXPECT_EQ(m.Caption, c.caption);
        EXPECT_EQ(m.DlgType, c.type);
        EXPECT_EQ(m.Buttons, c.buttons);
        EXPECT_EQ(m.FocusIndex, c.focus);
        EXPECT_EQ(m.ShownCaptions(), c.captions);
        // Information rows give -1 from the wrapper, so the answer is compared for questions only.
        if (result != -1) {
            EXPECT_EQ(result, mrNo);
        }
    }
}

TEST_F(Viestit, ArgumentsGoInUnchangedInOnePass)
{
    // Each argument contains a placeholder of the other. Replacing %1 and then %2 in separate
    // passes would put the second argument inside the first, so the expected text keeps "%2" and
    // "%1" as they were passed.
    Msg_Kartan_Taso_Muuttunut("%2 & \"x\"", "a\r%1");
    Msg_Pinta_ala_Vertailu("1.50", "1.49");
    Msg_XML_Virhe_Pisteessa("123", "%3", "x = 1.00, y = 2.00");
    // The recorder is not cleared on the way, so the list below holds three Finnish texts followed
    // by two Swedish ones.
    SetKieli(TKieli::Ruotsi);
    // The Swedish template has no place for the file name, so the path is dropped and the text is
    // just "Ersätt filen ?".
    Msg_Korvataanko_Tiedosto("C:\\kartat\\a.cor");
    Msg_Kartta_Ei_Avaudu("%1.V3K");
    EXPECT_EQ(rec.texts(),
              QStringList({"Kartan %2 & \"x\"\rtasolla \" a\r%1 \"\ron muutoksia.  Talletetaanko ?",
                           "Lohkon pinta-ala Sarkamossa  = 1.50\rLohkon pinta-ala Velmorassa    = 1.49",
                           "Ohjelma havaitsi kartta-aineistossa mahdollisen virheen.\r"
                           "Peruslohko: 123, %3\rPisteessä x = 1.00, y = 2.00",
                           "Ersätt filen ?", "Filen %1.V3K hittas inte."}));
    // With one argument only %1 is replaced. Placeholders without an argument and the lone percent
    // sign at the end stay in the text, and nothing is read past the end of the list.
    EXPECT_EQ(SijoitaArgumentit("%1-%2-%3-%", {"a"}), "a-%2-%3-%");
}

TEST_F(Viestit, NewerVersionQuestionReadsTheFlagsWhenAsked)
{
    const QString kartta = "Kartta on tehty uudemmalle\rVelmora Pro -versiolle.\rOta yhteys Orvastoon.";
    const QString taso =
        "Tasotiedosto on tehty uudemmalle\rVelmora Pro -versiolle.\rOta yhteys Orvastoon.";
    const QString muu = "Kartta on tehty uudemmalle\rVelmora Pro -versiolle tai\r"
                        "jokin taso on vioittunut.\rOta yhteys Orvastoon.";
    // The map flag wins when both flags are set, as the second case shows. With neither flag set,
    // a third text names both possible causes.
    const struct {
        bool kartta, taso;
        QString text;
    } cases[] = {{true, false, kartta}, {true, true, kartta}, {false, true, taso}, {false, false, muu}};
    rec.setDefaultAnswer(mrCancel);
    for (const auto &c : cases) {
        // The same function is called again after the flags change, so a text chosen once and kept
        // would fail from the third case on.
        YN_uudempi_kartta = c.kartta;
        YN_uudempi_taso = c.taso;
        rec.clear();
        EXPECT_EQ(Msg_Uudempi_Versio(), mrCancel);
        ASSERT_EQ(rec.count(), 1);
        EXPECT_EQ(rec.last().Msg, c.text);
        EXPECT_EQ(rec.last().Buttons, mbOKCancel);
    }
    SetKieli(TKieli::Ruotsi);
    // The last case left both flags false, so this alone selects the map text.
    YN_uudempi_kartta = true;
    rec.clear();
    Msg_Uudempi_Versio();
    EXPECT_EQ(rec.last().Msg,
              "Kartan är gjord för en nyare\rversion av Velmora Pro.\rTa kontakt med Orvasto.");

    // The stream reader's guard asks this question once the hooks are installed.
    SetKieli(TKieli::Suomi);
    // The map flag was set just above and wins over the layer flag, so it has to be cleared for
    // the layer text to appear.
    YN_uudempi_kartta = false;
    YN_uudempi_taso = true;
    rec.clear();
    // The question is reached through the stream module and not by its own name. The mrCancel set
    // at the start of the test is still the default answer, so getting it back shows that the
    // reply travels the whole way.
    EXPECT_EQ(AskStreamFailureQuestion(), mrCancel);
    ASSERT_EQ(rec.count(), 1);
    EXPECT_EQ(rec.last().Msg, taso);
}

TEST_F(Viestit, HonkamoLinkMessageOnlyInForestMode)
{
    for (TKieli kieli : {TKieli::Suomi, TKieli::Ruotsi}) {
        SetKieli(kieli);
        // The mode is switched off again for the second language, since the first round leaves it
        // on.
        YN_Metsamoodi = false;
        Msg_Linkki_Honkamo_Pois();
        EXPECT_EQ(rec.count(), 0);
        YN_Metsamoodi = true;
        Msg_Linkki_Honkamo_Pois();
        EXPECT_EQ(rec.count(), 1);
        // Leaves the recorder empty for the next language, whose first check expects a count of 0.
        rec.clear();
    }
}

TEST_F(Viestit, DirectCallsTakeButtonCaptionsOfTheLanguage)
{
    // Each pair holds a language and the captions of a yes and no dialog in it. The third language
    // expects two empty captions, not an empty list, because both buttons are still shown.
    for (const auto &[kieli, expected] :
         {std::pair{TKieli::Suomi, QStringList{"Kyllä", "Ei"}},
          std::pair{TKieli::Ruotsi, QStringList{"Ja", "Nej"}},
          std::pair{TKieli::Muu, QStringList{"", ""}}}) {
        SetKieli(kieli);
        rec.clear();
        // Calls the dialog function without going through a catalogue row, so the captions here
        // can come only from the language in force.
        MessageDlg("x", "Huomio", mtInformation, mbYesNo, 0);
        EXPECT_EQ(rec.last().ShownCaptions(), expected);
    }
}

TEST_F(Viestit, TextsKeepTheirNordicLetters)
{
    SetKieli(TKieli::Ruotsi);
    Msg_Peruuta_Kaikki();
    ASSERT_EQ(rec.count(), 1);
    // Comparing the code point finds a text decoded with the wrong encoding. In UTF-8 "Å" is the
    // two bytes C3 85, so reading it as Latin-1 would give 0x00C3 as the first character.
    EXPECT_EQ(rec.last().Msg.at(0).unicode(), 0x00C5); // "Ångra alla ..."
    // Index 7 is the cancel button, the same place that "Peruuta" has in kFiCaptions, and its
    // Swedish caption is "Ångra".
    EXPECT_EQ(MsgDlgPainikkeet()[7].at(0).unicode(), 0x00C5);
    SetKieli(TKieli::Suomi);
    Msg_Valitse_Siirrettava_Taso();
    // The recorder still holds the Swedish message, and last() takes the newer one. Index 22
    // counts from 0 and falls on an "ä", whose UTF-8 bytes C3 A4 read as Latin-1 would put 0x00C3
    // in the text instead.
    EXPECT_EQ(rec.last().Msg.at(22).unicode(), 0x00E4); // "siirrettävä"
}
