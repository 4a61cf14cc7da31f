// The figure and the figure-part base: payload, dispatch, hit tests, flags, box, requests.
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"

#include "model/vl_asetukset.h"
#include "model/vl_state.h"
#include "platform/vl_keyboard.h"
#include "support/vl_fake_link.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A part double: records the figure's calls and answers as told. Its role pointers are
// stand-ins that the figure only hands on (never dereferenced as the real part classes).
class TTestiOsa : public TCData {
public:
    // The owner may be left out because the stream factory registered in SetUp creates parts
    // without one.
    explicit TTestiOsa(TKuvio *owner = nullptr) : TCData(owner) {}

    // Selects which one of the As...() queries answers with a pointer; with Muu they all answer
    // null.
    enum Rooli { Muu, Piste, PisteViiva, Teksti, Viiva, Alue, Graafi };
    Rooli rooli = Muu;
    // Identifies the part in a test: it prefixes each log entry, is the payload value that
    // survives streaming, and sets the end of the drawn line.
    int32_t arvo = 0;
    TOsuiko vastaus = osui_Ohi;
    bool asetaPiste = true; // a hit sets AXYZ to `piste`
    // Also the answer of GetXYZ, whatever the part's role.
    XYZ_Type piste;
    std::vector<XYZ_Type> pisteet; // reported to the figure's box
    long double pituus = 0, ala = 0;
    // Points at the fixture's list and is not owned. It stays null in parts made by the stream
    // reader, which therefore log nothing.
    QStringList *loki = nullptr;

    void kirjaa(const QString &s) const
    {
        if (loki)
            *loki << QStringLiteral("%1:%2").arg(arvo).arg(s);
    }

    // Must equal the name registered in SetUp, since that name in the stream is how the reader
    // finds the factory.
    QString StreamClassName() const override { return QStringLiteral("TTestiOsa"); }
    QString PayloadName() const override { return QStringLiteral("TESTI_OSA"); }
    void WriteData(TStreamWriter &w) const override
    {
        // The two leading values are written as 0 whatever PPP_1 and PPP_2 hold. ReadData takes
        // three integers in this same order, so the two methods must change together.
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteInteger(arvo);
    }
    void ReadData(TStreamReader &r) override
    {
        PPP_1 = r.ReadInteger();
        PPP_2 = r.ReadInteger();
        arvo = r.ReadInteger();
    }

    void ClearPoints() override { kirjaa(QStringLiteral("ClearPoints")); }
    void Draw(TCanvas &C) override
    {
        // Checks that the figure has stored the canvas before it calls its parts; if not, the
        // different text makes the expected log fail. The part needs an owner here.
        kirjaa(Owner()->Canvas == &C ? QStringLiteral("Draw") : QStringLiteral("Draw without figure canvas"));
        C.MoveTo(0, 0);
        // Leaves one recorded line per call, whose pen a test can look at afterwards.
        C.LineTo(arvo, arvo);
    }
    void DrawSelite(TCanvas &C, const QString &s) override { kirjaa(QStringLiteral("DrawSelite ") + s); }
    void DrawNelio(TCanvas &C) override { kirjaa(QStringLiteral("DrawNelio")); }
    void DrawLinkkiAlue(TCanvas &C, int32_t r) override { kirjaa(QStringLiteral("DrawLinkkiAlue %1").arg(r)); }
    void Draw_BMP_KL(int32_t v) override { kirjaa(QStringLiteral("Draw_BMP_KL %1").arg(v)); }
    TOsuiko Osuiko(QPoint P, XYZ_Type &AXYZ) override
    {
        // On a miss, or with asetaPiste off, AXYZ keeps what the caller put in it, so a test can
        // see whether the figure fills it in.
        if (vastaus != osui_Ohi && asetaPiste)
            AXYZ = piste;
        return vastaus;
    }
    void GetMinMaxXYZ() override
    {
        // The box is not returned but built up in the owner, one SetXYZ call per point.
        for (const XYZ_Type &p : pisteet)
            Owner()->SetXYZ(p);
    }
    void TunnusTeksti_Reset() override { kirjaa(QStringLiteral("TunnusTeksti_Reset")); }
    bool move(const XYZ_Type &, const XYZ_Type &n) override
    {
        // Only logs the call: piste does not move, so tests judge the order of calls and not the
        // resulting coordinates.
        kirjaa(QStringLiteral("move"));
        return true;
    }
    bool point_set(const XYZ_Type &XYZ) override
    {
        kirjaa(QStringLiteral("point_set %1 %2").arg(double(XYZ.X)).arg(double(XYZ.Y)));
        return true;
    }
    long double GetPituus() override { return pituus; }
    long double GetAla() override { return ala; }
    XYZ_Type GetXYZ() override { return piste; }

    // Requests sent the way the parcel parts send them.
    bool SRW_KL_MuutaTiedot(TDDEEvent event, QPoint P) override
    {
        // Set before the link is opened, so the number stays in the link's fields even when
        // OpenDDE fails. The last test relies on this order.
        DDELinkki().DDEviesti_KLNRO = QString::number(arvo);
        if (!DDELinkki().OpenDDE())
            return false;
        DDELinkki().SendDDE(event);
        // The answer is read back from the link after sending: true when the reply has set
        // DDEviesti_nappi.
        return DDELinkki().DDEviesti_nappi;
    }
    bool SRW_MK_MuutaTiedot(TDDEEvent_HN event, QPoint P) override
    {
        // No KLNRO is set for this request or the two below, so the request table leaves that
        // column empty for them.
        if (!DDELinkki().OpenDDE_HN())
            return false;
        DDELinkki().SendDDE_HN(event);
        return DDELinkki().DDEviesti_nappi;
    }
    bool SRW_PL_MuutaTiedot(QPoint P) override
    {
        if (!DDELinkki().OpenDDE())
            return false;
        DDELinkki().SendDDE(TDDEEvent::MUUTAPERUSLOHKO);
        return DDELinkki().DDEviesti_nappi;
    }
    bool HN_MR_MuutaTiedot(QPoint P) override
    {
        if (!DDELinkki().OpenDDE_HN())
            return false;
        DDELinkki().SendDDE_HN(TDDEEvent_HN::MUUTAMETSA);
        return DDELinkki().DDEviesti_nappi;
    }

    // The result may be compared by address or tested for null, but using it as a T would be
    // undefined behaviour. Tests that need real part data add the real classes instead.
    template <class T> T *rooliksi(Rooli r) { return rooli == r ? reinterpret_cast<T *>(this) : nullptr; }
    TPointData *AsPointData() override { return rooliksi<TPointData>(Piste); }
    TPointLineData *AsPointLineData() override { return rooliksi<TPointLineData>(PisteViiva); }
    TTextData *AsTextData() override { return rooliksi<TTextData>(Teksti); }
    TPolyLineData *AsPolyLineData() override { return rooliksi<TPolyLineData>(Viiva); }
    TAreaData *AsAreaData() override { return rooliksi<TAreaData>(Alue); }
    TPerusKasvuLohko *AsPerusKasvuLohko() override { return rooliksi<TPerusKasvuLohko>(Graafi); }
};

// Height defaults to 0, which the figure's box does not count as a height.
XYZ_Type xyz(long double x, long double y, long double z = 0)
{
    XYZ_Type p;
    p.X = x;
    p.Y = y;
    p.Z = z;
    return p;
}

class KuvioTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        // SetUp runs before each test in the same process, so the name may already be registered
        // by an earlier one.
        if (!IsStreamClassRegistered(QStringLiteral("TTestiOsa")))
            RegisterStreamClass(QStringLiteral("TTestiOsa"), [] { return std::make_unique<TTestiOsa>(); });
        RegisterKuvioClasses();
        // View: zoom 1, origin (0, 0), window 400 x 200: pixel (x, y) is map (x, 200 - y).
        state.KS->WZoom = 1;
        state.KS->WMinXYZ = xyz(0, 0);
        state.KS->WkokoXY = QPoint(400, 200);
        g_State = &state;
        // Scroll Lock and the event modifiers are global state; one left on would make the next
        // hit test snap to a vertex.
        vl::setScrollLock(false);
        vl::clearEventModifiers();
    }
    void TearDown() override
    {
        // state is a member of the fixture and is destroyed with it, so the global pointer must be
        // cleared first.
        g_State = nullptr;
        vl::setScrollLock(false);
        vl::clearEventModifiers();
    }

    TTestiOsa *osa(TKuvio &k, int arvo, TTestiOsa::Rooli r = TTestiOsa::Muu)
    {
        // The part stays with the figure, and the returned pointer is for setting its answers
        // while k is alive. All parts share one log, so the order of calls across parts can be
        // checked.
        auto *o = k.AddNew<TTestiOsa>();
        o->arvo = arvo;
        o->rooli = r;
        o->loki = &loki;
        return o;
    }

    TState state;
    QStringList loki;
};

// fromHex skips characters that are not hex digits, so the spaces in the expected data merely
// group the bytes.
QByteArray hex(const char *s) { return QByteArray::fromHex(s); }

// ---- Payload ----------------------------------------------------------------------------------

TEST_F(KuvioTest, PayloadWithPartsAsChildrenRoundTripsByteForByte)
{
    TKuvio k;
    k.PPP1 = 5; // spare values are always written as 0
    // 300 needs more than one byte and -1 below needs a sign, so the integers cover different
    // stored forms.
    k.ID = 300;
    k.Tyyppi = -1;
    k.Param = 1;
    k.MinXYZ = xyz(3400000, 7000000, 0);
    k.MaxXYZ = xyz(1, 1, 1);
    // The Ä takes two bytes in UTF-8, so these 10 characters are stored with a length of 11, while
    // the plain ASCII PISTE below is stored in a shorter form.
    k.KuvioTyyppi = QStringLiteral("METS\u00C4REUNA");
    k.KuvioTunnus = QStringLiteral("PISTE");
    k.SetMuutos(true);
    osa(k, 1);
    osa(k, 2);

    TStreamWriter w;
    w.WriteRootObject(k);
    const QByteArray odotettu =
        hex("54504630" "06") + "TKuvio" + hex("00 0B") + "VPRO3_KUVIO"
        + hex("0200 0200 032C01 02FF 0201")
        + hex("05 000000000000 85CF 1440") + hex("05 000000000080 9FD5 1540") + hex("05 00000000000000000000")
        + hex("05 0000000000000080FF3F 05 0000000000000080FF3F 05 0000000000000080FF3F")
        + hex("14 0B000000") + "METS\xC3\x84REUNA" + hex("06 05") + "PISTE"
        + hex("1200000000 1200000000 1200000000 1200000000 1200000000 1200000000 1200000000")
        + hex("00")
        + hex("09") + "TTestiOsa" + hex("00 09") + "TESTI_OSA" + hex("0200 0200 0201 00 00")
        + hex("09") + "TTestiOsa" + hex("00 09") + "TESTI_OSA" + hex("0200 0200 0202 00 00")
        + hex("00");
    // Both sides are compared as spaced hex so that a failure shows which byte differs.
    EXPECT_EQ(w.Data().toHex(' '), odotettu.toHex(' '));
    // The writer changes nothing of the figure: its caller clears the flag once the file is in place.
    EXPECT_TRUE(k.GetMuutos());
    EXPECT_EQ(k.PPP1, 5);

    TKuvio luettu;
    // All three flags are set beforehand, so the checks below prove that reading clears them and
    // not that they started out false.
    luettu.SetMuutos(true);
    luettu.YNHide = true;
    luettu.YNitse = true;
    TStreamReader r(w.Data());
    r.ReadRootObject(luettu);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(luettu.GetMuutos());
    EXPECT_FALSE(luettu.GetHide());
    EXPECT_FALSE(luettu.YNitse);
    EXPECT_EQ(luettu.ID, 300);
    EXPECT_EQ(luettu.Tyyppi, -1);
    EXPECT_EQ(luettu.KuvioTyyppi, k.KuvioTyyppi);
    EXPECT_TRUE(luettu.KuvioTunnus2.isEmpty());
    EXPECT_EQ(luettu.MinXYZ.Y, 7000000.0L);
    ASSERT_EQ(luettu.PartCount(), 2);
    // The reader must attach each part to the figure it was read into: parts call back through
    // Owner() when drawing and when reporting their box.
    EXPECT_EQ(luettu.Part(1)->Owner(), &luettu);
    EXPECT_EQ(static_cast<TTestiOsa *>(luettu.Part(1))->arvo, 2);

    TStreamWriter w2;
    // Writing what was read must give the same bytes again, which catches a field that is read but
    // not kept.
    w2.WriteRootObject(luettu);
    EXPECT_EQ(w2.Data(), w.Data());
}

TEST_F(KuvioTest, ReadingRefusesAChildThatIsNotAPart)
{
    TKuvio sisempi;
    TStreamWriter w;
    w.WriteRootObject(TKuvio());
    QByteArray data = w.Data();
    // Put a figure body where the parts go: before the closing byte of the children.
    TStreamWriter lapsi;
    lapsi.WriteObjectBody(sisempi);
    data.insert(data.size() - 1, lapsi.Data());

    TKuvio k;
    TStreamReader r(data);
    EXPECT_THROW(r.ReadRootObject(k), EStreamError);
    // The refused child must not remain in the figure after the exception.
    EXPECT_EQ(k.PartCount(), 0);
}

TEST_F(KuvioTest, AHiddenFigureWritesNothingAndKeepsItsFlag)
{
    TKuvio k;
    osa(k, 1);
    k.SetMuutos(true);
    k.SetHide();
    TStreamWriter w;
    // All three ways into the writer are tried. None may throw or leave a single byte, not even
    // the header of a root object.
    EXPECT_NO_THROW(w.WriteRootObject(k));
    EXPECT_NO_THROW(w.WriteObjectBody(k));
    EXPECT_NO_THROW(k.WriteData(w));
    EXPECT_TRUE(w.Data().isEmpty());
    // Nothing was saved, so the figure must still count as changed.
    EXPECT_TRUE(k.GetMuutos());
}

TEST_F(KuvioTest, LayerExampleFigureWithARealPointPartIsExact)
{
    // The reader below needs these registrations to create TPointData and TAreaData from the names
    // in the stream.
    RegisterPTLAClasses();
    TKuvio k;
    k.ID = 1;
    k.KuvioTyyppi = QStringLiteral("PISTE");
    auto *p = k.AddNew<TPointData>();
    p->type_set(1);
    p->point_set(xyz(3400000, 7000000));
    // The box is set by hand, so the expected bytes hold the point's coordinates twice, once for
    // each corner.
    k.MinXYZ = k.MaxXYZ = xyz(3400000, 7000000);

    TStreamWriter w;
    w.WriteRootObject(k);
    const QByteArray X = hex("05 00000000000085CF1440"), Y = hex("05 0000000000809FD51540");
    const QByteArray nolla = hex("05 00000000000000000000"), yksi = hex("05 0000000000000080FF3F");
    // KuvioTunnus is not set here, so the run of unset texts after the kind is eight long, one
    // more than in the round-trip test.
    const QByteArray odotettu = hex("54504630 06") + "TKuvio" + hex("00 0B") + "VPRO3_KUVIO"
        + hex("0200 0200 0201 0200 0200") + X + Y + nolla + X + Y + nolla + hex("06 05") + "PISTE"
        + hex("1200000000").repeated(8) + hex("00")
        + hex("0A") + "TPointData" + hex("00 0B") + "VPRO3_POINT" + hex("0200 0200 0201 0200") + X + Y
        + nolla + yksi + yksi + hex("00 00")
        + hex("00");
    EXPECT_EQ(w.Data().toHex(' '), odotettu.toHex(' '));

    // A second figure with an area part after the point: both come back as their classes.
    TKuvio k2;
    k2.AddNew<TPointData>()->type_set(3);
    auto *a = k2.AddNew<TAreaData>();
    a->type_set(2);
    a->point_add(xyz(0, 0));
    a->point_add(xyz(100, 0));
    a->point_add(xyz(100, 100));
    // Goes into the same writer, after the first figure. A stream can hold several root objects,
    // and they must be read back in the order they were written.
    w.WriteRootObject(k2);

    TStreamReader r(w.Data());
    TKuvio l1, l2;
    r.ReadRootObject(l1);
    r.ReadRootObject(l2);
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(l1.PartCount(), 1);
    ASSERT_NE(l1.Part(0)->AsPointData(), nullptr);
    EXPECT_EQ(l1.Part(0)->type_get(), 1);
    ASSERT_EQ(l2.PartCount(), 2);
    EXPECT_NE(l2.Part(0)->AsPointData(), nullptr);
    ASSERT_NE(l2.Part(1)->AsAreaData(), nullptr);
    EXPECT_EQ(l2.Part(1)->Owner(), &l2);
    TAreaData *kd = nullptr;
    EXPECT_TRUE(l2.GetPL(kd));
    EXPECT_EQ(kd, l2.Part(1)->AsAreaData());
    EXPECT_EQ(kd->PointList.size(), 3u);

    TStreamWriter w2;
    w2.WriteRootObject(l1);
    w2.WriteRootObject(l2);
    EXPECT_EQ(w2.Data(), w.Data());
}

// ---- Hidden figures ---------------------------------------------------------------------------

TEST_F(KuvioTest, HiddenFigureAnswersNothingAndShowingRestoresIt)
{
    // Grab squares are drawn just with this setting on; without it DrawNelio would log nothing
    // when shown either, and the hidden case would prove nothing.
    Asetus_Tartuntapiste = true;
    TKuvio k;
    k.KuvioLinkki = QStringLiteral("12");
    auto *viiva = osa(k, 3, TTestiOsa::Viiva);
    viiva->pituus = 40;
    viiva->vastaus = osui_Pisteeseen;
    auto *alue = osa(k, 4, TTestiOsa::Alue);
    alue->ala = 1.5;
    alue->piste = xyz(5, 5);
    osa(k, 5, TTestiOsa::PisteViiva)->piste = xyz(1, 2);

    struct Rivi {
        const char *kysely;
        // Each query is a closure over the same figure, so it can be run three times: shown,
        // hidden and shown again.
        std::function<QString()> tulos;
        QString piilossa;
    };
    const std::vector<Rivi> rivit = {
        {"Draw", [&] { TRecordingCanvas c; k.Draw(c); return QString::number(c.Items.size()); }, "0"},
        {"DrawNelio", [&] { loki.clear(); TRecordingCanvas c; k.DrawNelio(c); return loki.join(','); }, ""},
        {"Osuiko", [&] { XYZ_Type p; return QString::number(k.Osuiko(QPoint(1, 1), p)); }, "0"},
        {"o_find", [&] { XYZ_Type p; return QString::number(k.o_find(QPoint(1, 1), p)); }, "0"},
        {"GetPituus", [&] { return QString::number(double(k.GetPituus())); }, "0"},
        {"GetAla", [&] { return QString::number(double(k.GetAla())); }, "0"},
        {"kuvioLinkki_get", [&] { return k.kuvioLinkki_get(); }, "_*_"},
        {"Get_anal_pisteet", [&] { QStringList l; k.Get_anal_pisteet(l); return l.join(','); }, ""},
    };
    std::vector<QString> naytetty;
    // The answers are collected while the figure is visible, to be compared once it is shown
    // again.
    for (const Rivi &r : rivit)
        naytetty.push_back(r.tulos());

    // Cleared first, so the check after SetHide proves that hiding itself marks the figure
    // changed. The same is done before SetNoHide.
    k.SetMuutos(false);
    k.SetHide();
    EXPECT_TRUE(k.GetMuutos());
    for (const Rivi &r : rivit)
        EXPECT_EQ(r.tulos(), r.piilossa) << r.kysely;
    k.seliteNaytolle_set(true);
    k.korkeusNaytolle_set(true);
    EXPECT_EQ(k.Param, 0) << "caption bits unchanged while hidden";
    loki.clear();
    // Each of the three parts logs one call, hence the count of 3.
    k.ClearPoints();
    EXPECT_EQ(loki.size(), 3) << "parts are cleared also when hidden";

    k.SetMuutos(false);
    k.SetNoHide();
    EXPECT_TRUE(k.GetMuutos());
    for (size_t i = 0; i < rivit.size(); ++i)
        EXPECT_EQ(rivit[i].tulos(), naytetty[i]) << rivit[i].kysely;
}

// ---- Kind queries -----------------------------------------------------------------------------

TEST_F(KuvioTest, KindQueriesCompareExactly)
{
    using Q = bool (TKuvio::*)() const;
    const struct {
        const char *nimi;
        Q kysely;
        // Every kind for which the query must say yes; for each other word in sanat it must say
        // no. PERUSKUVIO is in two rows, since both PKL and PMK accept it.
        QStringList tosi;
    } rivit[] = {
        {"PISTE", &TKuvio::CheckKuvioTyyppi_PISTE, {"PISTE"}},
        {"VILJPISTE", &TKuvio::CheckKuvioTyyppi_VILJPISTE, {"VILJPISTE"}},
        {"VIIVA", &TKuvio::CheckKuvioTyyppi_VIIVA, {"VIIVA"}},
        {"ALUE", &TKuvio::CheckKuvioTyyppi_ALUE, {"ALUE"}},
        {"TEKSTI", &TKuvio::CheckKuvioTyyppi_TEKSTI, {"TEKSTI"}},
        {"PL", &TKuvio::CheckKuvioTyyppi_PL, {"PERUSLOHKO", "TIKEXML_PL"}},
        {"PKL", &TKuvio::CheckKuvioTyyppi_PKL, {"PERUSKASVU", "PERUSKUVIO"}},
        {"KL", &TKuvio::CheckKuvioTyyppi_KL, {"KASVULOHKO"}},
        {"MR", &TKuvio::CheckKuvioTyyppi_MR, {QStringLiteral("METS\u00C4REUNA")}},
        {"PMK", &TKuvio::CheckKuvioTyyppi_PMK, {"PERUSKUVIO"}},
        {"MK", &TKuvio::CheckKuvioTyyppi_MK, {QStringLiteral("METS\u00C4KUVIO")}},
    };
    // The last four words are near misses: wrong case, A for Ä, a trailing space and an empty
    // text. With 11 queries and 16 words this makes 176 checks.
    const QStringList sanat = {"PISTE", "VILJPISTE", "VIIVA", "ALUE", "TEKSTI", "PERUSLOHKO",
                               "TIKEXML_PL", "PERUSKASVU", "PERUSKUVIO", "KASVULOHKO",
                               QStringLiteral("METS\u00C4REUNA"), QStringLiteral("METS\u00C4KUVIO"),
                               "peruslohko", "METSAREUNA", "PISTE ", ""};
    TKuvio k;
    for (const auto &r : rivit)
        for (const QString &s : sanat) {
            k.KuvioTyyppi = s;
            EXPECT_EQ((k.*r.kysely)(), r.tosi.contains(s)) << r.nimi << " of '" << s.toStdString() << "'";
        }
}

// ---- Dispatch ---------------------------------------------------------------------------------

TEST_F(KuvioTest, DrawDrawsEveryPartThenTheCaptionWhenShown)
{
    TKuvio k;
    k.KuvioTunnus = QStringLiteral("A1");
    osa(k, 1);
    osa(k, 2);
    TRecordingCanvas c;
    k.Draw(c);
    EXPECT_EQ(loki, QStringList({"1:Draw", "2:Draw"}));
    EXPECT_EQ(k.Canvas, nullptr) << "held only during the call";

    loki.clear();
    k.seliteNaytolle_set(true);
    k.korkeusNaytolle_set(true);
    // Param is a set of bits, 1 for the caption and 2 for the height, so both give 3 and switching
    // the caption off leaves 2.
    EXPECT_EQ(k.Param, 3);
    k.Draw(c);
    // Captions come after all parts have been drawn, so a later part can't paint over an earlier
    // caption.
    EXPECT_EQ(loki, QStringList({"1:Draw", "2:Draw", "1:DrawSelite A1", "2:DrawSelite A1"}));
    k.seliteNaytolle_set(false);
    EXPECT_EQ(k.Param, 2);
}

TEST_F(KuvioTest, DispatchStoresArgumentsAndGrabSquaresNeedTheSetting)
{
    TKuvio k;
    osa(k, 1);
    TRecordingCanvas c;
    Asetus_Tartuntapiste = false;
    k.DrawNelio(c);
    EXPECT_TRUE(loki.isEmpty());
    Asetus_Tartuntapiste = true;
    k.DrawNelio(c);
    k.DrawLinkkiAlue(c, 17);
    k.Draw_BMP_KL(2024);
    EXPECT_EQ(loki, QStringList({"1:DrawNelio", "1:DrawLinkkiAlue 17", "1:Draw_BMP_KL 2024"}));
    // The arguments are also kept in the figure, in LinkkiID and vuosi, besides being handed to
    // the parts.
    EXPECT_EQ(k.LinkkiID, 17);
    EXPECT_EQ(k.vuosi, 2024);
}

// ---- Hit tests --------------------------------------------------------------------------------

TEST_F(KuvioTest, SnapOnlyWithTheModifierAndNeverInsideAnArea)
{
    // The mouse at pixel (10, 150) is map (10, 50); the part's vertex is (12, 49).
    const struct {
        // An area hit keeps the mouse point even with both Shift and Scroll Lock on; a point or
        // line hit snaps with either one.
        TOsuiko osuma;
        bool shift, scroll;
        XYZ_Type odotettu;
    } rivit[] = {
        {osui_Pisteeseen, false, false, xyz(10, 50)},
        {osui_Pisteeseen, true, false, xyz(12, 49)},
        {osui_Pisteeseen, false, true, xyz(12, 49)},
        {osui_Viivaan, true, false, xyz(12, 49)},
        {osui_Alueeseen, true, true, xyz(10, 50)},
        {osui_Ohi, true, false, xyz(10, 50)},
    };
    for (const auto &r : rivit) {
        TKuvio k;
        auto *o = osa(k, 1);
        o->vastaus = r.osuma;
        o->piste = xyz(12, 49);
        vl::setEventModifiers(r.shift ? Qt::ShiftModifier : Qt::NoModifier);
        vl::setScrollLock(r.scroll);
        // A value no row expects, so even the row with a miss proves that Osuiko writes the mouse
        // point.
        XYZ_Type p = xyz(-7, -7);
        EXPECT_EQ(k.Osuiko(QPoint(10, 150), p), r.osuma);
        EXPECT_EQ(p.X, r.odotettu.X) << r.osuma << r.shift << r.scroll;
        EXPECT_EQ(p.Y, r.odotettu.Y) << r.osuma << r.shift << r.scroll;
    }
}

TEST_F(KuvioTest, FirstHittingPartWinsAndAHitWithoutPointGivesTheMousePoint)
{
    TKuvio k;
    osa(k, 1, TTestiOsa::Alue);                  // misses
    auto *b = osa(k, 2, TTestiOsa::Teksti);      // a leader-line style hit: no point of its own
    b->vastaus = osui_TunnusTekstiPisteeseen;
    // The hit leaves p alone, so the figure must fill in the mouse point (10, 200 - 150) = (10,
    // 50) although Shift asks for snapping; otherwise (-7, -7) would leak out.
    b->asetaPiste = false;
    auto *c = osa(k, 3, TTestiOsa::Piste);
    c->vastaus = osui_Pisteeseen;

    vl::setEventModifiers(Qt::ShiftModifier);
    XYZ_Type p = xyz(-7, -7);
    EXPECT_EQ(k.Osuiko(QPoint(10, 150), p), osui_TunnusTekstiPisteeseen);
    EXPECT_EQ(p.X, 10);
    EXPECT_EQ(p.Y, 50);

    // Osuiko merely tests and remembers nothing. o_find below also stores the part it hit, which
    // the edit_o_... queries then describe.
    EXPECT_EQ(k.o_edit_get(), nullptr);
    p = xyz(-7, -7);
    EXPECT_EQ(k.o_find(QPoint(10, 150), p), osui_TunnusTekstiPisteeseen);
    EXPECT_EQ(k.o_edit_get(), b);
    EXPECT_TRUE(k.edit_o_text_yn());
    EXPECT_FALSE(k.edit_o_point_yn() || k.edit_o_area_yn() || k.edit_o_polyline_yn() || k.edit_o_point_line_yn());

    // With the text part missing now, the search goes on to the third part and replaces the
    // remembered one.
    b->vastaus = osui_Ohi;
    c->piste = xyz(3, 4);
    EXPECT_EQ(k.o_find(QPoint(10, 150), p), osui_Pisteeseen);
    EXPECT_EQ(k.o_edit_get(), c);
    EXPECT_EQ(p.X, 3) << "o_find keeps the part's point";
    EXPECT_TRUE(k.edit_o_point_yn());
}

TEST_F(KuvioTest, AreaAndGraphPartsByPosition)
{
    TKuvio k;
    EXPECT_EQ(k.GetAla(), 0);
    TAreaData *kd = nullptr;
    EXPECT_FALSE(k.GetPL(kd));
    TPerusKasvuLohko *g = nullptr;
    EXPECT_FALSE(k.GetPKL(g));

    osa(k, 1, TTestiOsa::Viiva)->pituus = 12.5;
    auto *a1 = osa(k, 2, TTestiOsa::Alue);
    a1->ala = 1.25;
    // Two area parts with different sizes show which one each call takes: GetPL and GetKL give the
    // last area part, while GetAla gives the 1.25 of the first, not 9 or the sum 10.25.
    auto *a2 = osa(k, 3, TTestiOsa::Alue);
    a2->ala = 9;
    EXPECT_TRUE(k.GetPL(kd));
    EXPECT_EQ(static_cast<void *>(kd), static_cast<void *>(a2));
    // Cleared so that the GetKL check can't pass on the pointer left by GetPL.
    kd = nullptr;
    EXPECT_TRUE(k.GetKL(kd));
    EXPECT_EQ(static_cast<void *>(kd), static_cast<void *>(a2));
    EXPECT_EQ(k.GetAla(), 1.25L);
    EXPECT_EQ(k.GetPituus(), 12.5L);
    EXPECT_FALSE(k.GetPKL(g));
    EXPECT_EQ(k.Get_koko_ala_tarkka(), 0) << "the first part is not a graph";
    EXPECT_EQ(k.Get_First_TCData(), k.Part(0));
}

// ---- Identifiers ------------------------------------------------------------------------------

TEST_F(KuvioTest, LinkCodeWithLetterMatchesOnlyAsciiLettersWithoutCase)
{
    const struct {
        // The link and the letter are joined and compared with kt: "12" and "A" match "12a". Case
        // is ignored for ASCII letters alone, so Ä does not match ä, and an empty kt matches
        // nothing, not even an empty link.
        const char *linkki, *kirjain;
        QString kt;
        bool tulos;
    } rivit[] = {
        {"12", "A", "", false},
        {"", "", "", false},
        {"12", "A", "12a", true},
        {"12", "A", "12A", true},
        {"12", "a", "12A", true},
        {"12", "A", "12b", false},
        {"12", "A", "12", false},
        {"12", "\u00C4", QStringLiteral("12\u00E4"), false},
        {"12", "\u00C4", QStringLiteral("12\u00C4"), true},
    };
    for (const auto &r : rivit) {
        TKuvio k;
        k.KuvioLinkki = QString::fromUtf8(r.linkki);
        k.Kuvio_KL_kir = QString::fromUtf8(r.kirjain);
        EXPECT_EQ(k.CheckKuvioLinkki(r.kt), r.tulos) << r.linkki << r.kirjain << " vs " << r.kt.toStdString();
    }
}

TEST_F(KuvioTest, GrowthParcelPointsRemovedOnlyOnAnExactMatch)
{
    TKuvio k;
    k.KuvioTyyppi = QStringLiteral("KASVULOHKO");
    k.KuvioTunnus = QStringLiteral("A");
    k.KuvioLinkki = QStringLiteral("12");
    k.Kuvio_KL_kir = QStringLiteral("A");
    osa(k, 1, TTestiOsa::Viiva);
    auto *a = osa(k, 2, TTestiOsa::Alue);
    // A second area part, so that the check on ta shows that the first one is returned.
    osa(k, 3, TTestiOsa::Alue);

    TAreaData *ta = nullptr;
    EXPECT_FALSE(k.KL_Pisteet_Pois(QStringLiteral("12a"), ta)) << "the comparison is exact";
    EXPECT_FALSE(k.KL_Pisteet_Pois(QString(), ta));
    // The refused calls must have left the figure visible.
    EXPECT_FALSE(k.GetHide());
    EXPECT_TRUE(k.KL_Pisteet_Pois(QStringLiteral("12A"), ta));
    EXPECT_EQ(static_cast<void *>(ta), static_cast<void *>(a)) << "the first area part";
    EXPECT_TRUE(k.GetHide());
    // A removed parcel loses its kind and its identifier but keeps its link.
    EXPECT_TRUE(k.KuvioTyyppi.isEmpty());
    EXPECT_TRUE(k.KuvioTunnus.isEmpty());
    EXPECT_EQ(k.KuvioLinkki, QStringLiteral("12"));
    EXPECT_FALSE(k.KL_Pisteet_Pois(QStringLiteral("12A"), ta)) << "already hidden";

    // Same link and letter but another kind, so the points must not be removed.
    TKuvio alue;
    alue.KuvioTyyppi = QStringLiteral("ALUE");
    alue.KuvioLinkki = QStringLiteral("12");
    alue.Kuvio_KL_kir = QStringLiteral("A");
    EXPECT_FALSE(alue.KL_Pisteet_Pois(QStringLiteral("12A"), ta));

    TKuvio vanha;
    vanha.KuvioTyyppi = QStringLiteral("METS\u00C4KUVIO");
    // Each of these two calls hides figures of its own kind and leaves others alone, so the KL one
    // does nothing to a METSÄKUVIO figure.
    vanha.Vanha_KL_Pois();
    EXPECT_FALSE(vanha.GetHide());
    vanha.Vanha_MK_Pois();
    EXPECT_TRUE(vanha.GetHide());
}

// ---- Box and measures -------------------------------------------------------------------------

TEST_F(KuvioTest, BoxWidensOnZOnlyForPositiveHeights)
{
    TKuvio k;
    auto *o = osa(k, 1);
    // The extremes come from different points, -5 from the second and 10 from the first, so the
    // box can't be right by copying a single point.
    o->pisteet = {xyz(10, 20), xyz(-5, 40), xyz(3, 30, 0)};
    k.Reset_MinMaxXYZ();
    XYZ_Type mn, mx;
    EXPECT_TRUE(k.GetMinMaxXYZ(mn, mx));
    EXPECT_EQ(mn.X, -5);
    EXPECT_EQ(mn.Y, 20);
    EXPECT_EQ(mx.X, 10);
    EXPECT_EQ(mx.Y, 40);
    // Without a positive height the Z range keeps its starting values, with the minimum above the
    // maximum. Code that uses Z must expect this inverted range.
    EXPECT_EQ(mn.Z, 1e30L);
    EXPECT_EQ(mx.Z, -1e30L);

    // Of the heights 5 and -2 just the 5 counts, so both ends of the Z range become 5.
    o->pisteet.push_back(xyz(0, 30, 5));
    o->pisteet.push_back(xyz(0, 30, -2));
    k.Reset_MinMaxXYZ();
    EXPECT_EQ(k.GetMinXYZ().Z, 5);
    EXPECT_EQ(k.GetMaxXYZ().Z, 5);

    TKuvio tyhja;
    // An old value that the reset must discard. With no parts to report points, the box ends up
    // inverted at 1e30 and -1e30.
    tyhja.MinXYZ = xyz(1, 1);
    tyhja.Reset_MinMaxXYZ();
    EXPECT_EQ(tyhja.GetMinXYZ().X, 1e30L);
    EXPECT_EQ(tyhja.GetMaxXYZ().Y, -1e30L);
}

TEST_F(KuvioTest, AnalysisPointsAreFourLinesPerSamplePoint)
{
    TKuvio k;
    k.KuvioLinkki = QStringLiteral("N7");
    // An ordinary point part is no sample point, so (9, 9) must not appear in the list.
    osa(k, 1, TTestiOsa::Piste)->piste = xyz(9, 9);
    // Both fractions are exact in binary and so true ties: .125 gives .13 and 12.625 gives 12.63,
    // where half-to-even would give .12 and 12.62.
    osa(k, 2, TTestiOsa::PisteViiva)->piste = xyz(3400000.125, 12.625);
    QStringList l;
    k.Get_anal_pisteet(l);
    EXPECT_EQ(l, QStringList({"PISTE", "3400000.13", "12.63", "N7"})) << "halves away from zero";
}

// ---- Editing ----------------------------------------------------------------------------------

TEST_F(KuvioTest, MoveOnCanvasErasesAndRedrawsInNotXor)
{
    TKuvio k;
    osa(k, 4);
    TRecordingCanvas c;
    EXPECT_TRUE(k.move_c(c, xyz(1, 2), xyz(4, 6)));
    // NotXor drawing undoes itself when repeated at the same place, so the first Draw erases the
    // old image. It must come before the move, while the part still has its old position.
    EXPECT_EQ(loki, QStringList({"4:Draw", "4:move", "4:Draw"}));
    ASSERT_EQ(c.Items.size(), 2u);
    EXPECT_EQ(c.Items[0].pen.Mode, pmNotXor);
    EXPECT_EQ(c.Items[1].pen.Mode, pmNotXor);
    // The pen mode is put back afterwards; otherwise later drawing on this canvas would still
    // combine with the pixels below it.
    EXPECT_EQ(c.Pen.Mode, pmCopy);
    EXPECT_EQ(k.o_move_old().X, 1);
    EXPECT_EQ(k.o_move_new().Y, 6);
    EXPECT_TRUE(k.GetMuutos());
}

TEST_F(KuvioTest, VertexDragSetsTheFoundPartsPointAtTheMapPointOfThePixel)
{
    TKuvio k;
    auto *o = osa(k, 1);
    o->vastaus = osui_Pisteeseen;
    TRecordingCanvas c;
    // Without an earlier o_find there is no part to edit: the figure is drawn twice, but no point
    // is set between.
    k.o_point_cp_move(c, QPoint(5, 5));
    EXPECT_EQ(loki, QStringList({"1:Draw", "1:Draw"})) << "no part found: nothing to set";

    XYZ_Type p;
    // Remembers the hit part, which o_point_cp_move needs in order to know whose point to set.
    k.o_find(QPoint(0, 0), p);
    loki.clear();
    k.SetMuutos(false);
    k.o_point_cp_move(c, QPoint(30, 120));
    // Pixel (30, 120) is map point (30, 200 - 120) = (30, 80). The point is set between the
    // erasing and the new drawing.
    EXPECT_EQ(loki, QStringList({"1:Draw", "1:point_set 30 80", "1:Draw"}));
    EXPECT_EQ(c.Pen.Mode, pmCopy);
    EXPECT_TRUE(k.GetMuutos());

    k.SetMuutos(false);
    EXPECT_EQ(k.o_type_get(), 0);
    EXPECT_FALSE(k.o_color_set(5));
    EXPECT_FALSE(k.GetMuutos()) << "forwards do not mark the figure changed";
    // This call does mark the figure changed, unlike the two forwards above.
    k.o_point_xy_get(p);
    EXPECT_TRUE(k.GetMuutos());
}

// ---- Sibling requests -------------------------------------------------------------------------

TEST_F(KuvioTest, SiblingRequestsGoThroughTheRightPartWithTheirEvent)
{
    // The parts' requests reach this double through DDELinkki(), so it must be alive while they
    // run. The last test covers the case with no link installed.
    vl_test::FakeDDELinkki link;
    TKuvio k;
    // The parts' numbers differ because each writes its own into DDEviesti_KLNRO, which tells
    // afterwards whether the area part (7) or the graph part (8) sent the request.
    osa(k, 7, TTestiOsa::Alue);
    osa(k, 8, TTestiOsa::Graafi);

    using Op = bool (TKuvio::*)(QPoint);
    const struct {
        const char *nimi;
        Op op;
        QStringList kutsut;
        QString KLNRO; // which part sent it
        bool nollaus;  // TunnusTeksti_Reset first
    } rivit[] = {
        {"kasvi", &TKuvio::SRW_KL_kasvi, {"OpenDDE", "SendDDE MUUTAKASVI"}, "7", true},
        {"suunnittelu", &TKuvio::SRW_KL_suunnittelu, {"OpenDDE", "SendDDE SUUNNITTELU"}, "7", true},
        {"toteutetut", &TKuvio::SRW_KL_toteutetut, {"OpenDDE", "SendDDE TOTEUTETUT"}, "7", true},
        {"viljavuus", &TKuvio::SRW_KL_viljavuus, {"OpenDDE", "SendDDE VILJAVUUS"}, "7", true},
        {"KL", &TKuvio::SRW_KL_MuutaTiedot, {"OpenDDE", "SendDDE MUUTAKASVULOHKO"}, "8", true},
        {"MK", &TKuvio::SRW_MK_MuutaTiedot, {"OpenDDE_HN", "SendDDE_HN MUUTAMETSAKUVIO"}, "", true},
        {"PL", &TKuvio::SRW_PL_MuutaTiedot, {"OpenDDE", "SendDDE MUUTAPERUSLOHKO"}, "", false},
        {"MR", &TKuvio::SRW_MR_MuutaTiedot, {"OpenDDE_HN", "SendDDE_HN MUUTAMETSA"}, "", false},
    };
    for (const auto &r : rivit) {
        // The call names are compared as exact lists and the log is searched for a reset, so
        // anything left from the row before would falsify the result.
        link.Kutsut.clear();
        link.DDEviesti_KLNRO.clear();
        loki.clear();
        // Queues one reply. It serves the first request; the repeated request below finds none.
        link.Vastaukset.push_back([](IDDELinkki &l) { l.DDEviesti_nappi = true; });
        EXPECT_TRUE((k.*r.op)(QPoint(1, 1))) << r.nimi;
        EXPECT_EQ(link.Nimet(), r.kutsut) << r.nimi;
        if (!r.KLNRO.isEmpty()) {
            ASSERT_EQ(link.Lahetykset().size(), 1u);
            EXPECT_EQ(link.Lahetykset()[0].KLNRO, r.KLNRO) << r.nimi;
        }
        // Either part may get the caption reset, depending on the request, so it is enough that
        // one of them did. The PL and MR requests must reset neither.
        EXPECT_EQ(loki.contains(QStringLiteral("7:TunnusTeksti_Reset")) || loki.contains(QStringLiteral("8:TunnusTeksti_Reset")),
                  r.nollaus)
            << r.nimi;
        // Without an answer the request reports false.
        link.Kutsut.clear();
        // The true answer of the first request must not carry over into this one.
        EXPECT_FALSE((k.*r.op)(QPoint(1, 1))) << r.nimi;
    }

    // A figure without the part needed sends nothing.
    TKuvio tyhja;
    // A line part alone is neither an area nor a graph, so each request must give up before it
    // even opens the link.
    osa(tyhja, 1, TTestiOsa::Viiva);
    link.Kutsut.clear();
    for (const auto &r : rivit)
        EXPECT_FALSE((tyhja.*r.op)(QPoint(1, 1))) << r.nimi;
    EXPECT_TRUE(link.Kutsut.empty());
}

TEST_F(KuvioTest, WithNoLinkInstalledRequestsFailQuietly)
{
    TKuvio k;
    osa(k, 7, TTestiOsa::Alue);
    EXPECT_FALSE(k.SRW_KL_kasvi(QPoint(1, 1)));
    // The part stores its number before trying to open the link, so the number is there although
    // the request failed.
    EXPECT_EQ(DDELinkki().DDEviesti_KLNRO, QStringLiteral("7")) << "the default keeps its fields";
    // The default link is global too, so its fields must be emptied here or the 7 would be seen by
    // the next test.
    vl_test::resetGlobals();
    EXPECT_TRUE(DDELinkki().DDEviesti_KLNRO.isEmpty());
}

} // namespace
