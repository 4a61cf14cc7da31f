// The WMS viewer against a fake server on 127.0.0.1: the request texts, the layer tree, the
// picture, saving with its position, the credentials and every failure's message.
#include "exchange/vl_wms.h"
#include "exchange/vl_wms_kuva.h"
#include "exchange/vl_wms_tunnus.h"
#include "exchange/vl_wms_tunnusFrm.h"
#include "model/vl_asetukset.h"
#include "platform/vl_tiedostodlg.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "wms_palvelin.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using vl_test::FakeWms;

// The outer layer has no Name and gets no node of its own: its two children become the top of the
// tree. Below it are a group without a Name, a named layer that has a child, and a layer without a
// Title. Suomi_1m is the first named layer in document order and the one the window selects at the
// start.
const QByteArray kCapabilities = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE WMT_MS_Capabilities SYSTEM "http://schemas.opengis.net/wms/1.1.1/WMS_MS_Capabilities.dtd">
<WMT_MS_Capabilities version="1.1.1">
 <Service><Name>OGC:WMS</Name><Title>Testi</Title></Service>
 <Capability>
  <Layer>
   <Title>Kaikki</Title>
   <Layer>
    <Title>Ilmakuvat</Title>
    <Layer><Name>Suomi_1m</Name><Title>Ilmakuva 1 m</Title></Layer>
    <Layer><Name>Suomi_5m</Name><Title>Ilmakuva 5 m</Title></Layer>
   </Layer>
   <Layer>
    <Name>Maastokartta</Name><Title>Maastokartta</Title>
    <Layer><Name>Tiet ja polut</Name></Layer>
   </Layer>
  </Layer>
 </Capability>
</WMT_MS_Capabilities>
)";

// The tests send this with HTTP status 200, so the status can't reveal the failure; the viewer has
// to notice it from the answer itself and pass on the text inside.
const QByteArray kPoikkeus = R"(<?xml version="1.0" encoding="UTF-8"?>
<ServiceExceptionReport version="1.1.1"><ServiceException code="LayerNotDefined">Tasoa ei ole</ServiceException></ServiceExceptionReport>)";

// One flat colour, so any pixel identifies the picture. JPEG is lossy, and the tests therefore
// compare a shown colour with limits, such as green above 200 and red below 60, instead of an
// exact value.
QByteArray jpeg(int w, int h, QColor vari)
{
    QImage kuva(w, h, QImage::Format_RGB32);
    kuva.fill(vari);
    QByteArray b;
    QBuffer puskuri(&b);
    puskuri.open(QIODevice::WriteOnly);
    kuva.save(&puskuri, "JPEG", 90);
    return b;
}

// The keyring of a test: answers later, as a real one does.
struct MuistiVarasto : vl::IWmsSalasanaVarasto {
    // Only EiAvainnippua changes what the store does. With the other values Lue decides between
    // found and not found by looking the key up in salasanat.
    vl::TAvainnippuTulos tila = vl::TAvainnippuTulos::Loytyi;
    QMap<QString, QString> salasanat;
    int luettu = 0;
    QStringList talletetut;
    void Lue(const QString &avain, std::function<void(vl::TAvainnippuTulos, const QString &)> vastaus) override
    {
        // The count rises even when the store plays a missing keyring, so a test can tell how
        // often the viewer asked.
        ++luettu;
        const auto t = tila == vl::TAvainnippuTulos::EiAvainnippua ? tila
                       : salasanat.contains(avain)              ? vl::TAvainnippuTulos::Loytyi
                                                                : vl::TAvainnippuTulos::EiLoytynyt;
        const QString s = salasanat.value(avain);
        // The answer comes from the event loop after Lue has returned, so the callback, result and
        // password are captured by value. A caller that expected the answer before Lue returns
        // would fail here.
        QTimer::singleShot(0, [vastaus, t, s] { vastaus(t, s); });
    }
    void Talleta(const QString &avain, const QString &salasana, std::function<void(bool)> vastaus) override
    {
        // The attempt is recorded before the outcome is decided, so an empty talletetut proves
        // that the viewer never tried to store, not merely that storing failed.
        talletetut << avain;
        salasanat[avain] = salasana;
        const bool ok = tila != vl::TAvainnippuTulos::EiAvainnippua;
        QTimer::singleShot(0, [vastaus, ok] { vastaus(ok); });
    }
};

struct Vastaanottaja : IWmsKuvanVastaanottaja {
    QStringList kutsut;
    // The arguments arrive as top, bottom, left and right edge, then the file name. A box with X
    // 3400000.25 to 3402500.25 and Y 7000000.50 to 7002250.50 is recorded as
    // "7002250.50|7000000.50|3400000.25|3402500.25|" and the name.
    void aseta(const QString &y, const QString &a, const QString &v, const QString &o, const QString &kuva) override
    {
        kutsut << QStringList{y, a, v, o, kuva}.join(u'|');
    }
};

// The server, password store, receiver and message recorder are members, so they outlive the
// windows that the test bodies create as locals and that keep pointers to them. The settings and
// the session are globals: SetUp fills them before any window opens, since a shown window starts
// its requests by itself.
class WmsTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        Asetus_WMS = true;
        Asetus_WMS_URI = palvelin.osoite();
        Asetus_WMS_User = QStringLiteral("kayttaja");
        // The key is made of the user name and the host. A test that changes either, or clears the
        // map, no longer finds this password.
        varasto.salasanat[vl::WmsAvain("kayttaja", "127.0.0.1")] = QStringLiteral("salasana");
        vl::AsetaWmsSalasanaVarasto(&varasto);
        vl::AsetaWmsDialogiNaytto([](QDialog &d) { return vl::NaytaDialogi(d); });
        palvelin.reitti = [this](const FakeWms::Pyynto &p) { return reitti(p); };
    }
    // TearDown runs before the fixture's members are destroyed, so the reset happens while the
    // registered store still exists.
    void TearDown() override { vl::ResetWmsTunnus(); }

    FakeWms::Vastaus reitti(const FakeWms::Pyynto &p)
    {
        // Capabilities are answered before kuvaVastaus is looked at, so a test can make pictures
        // fail without spoiling the layer list that a picture request depends on.
        if (p.polku.contains("GetCapabilities")) return {200, "application/vnd.ogc.wms_xml", kCapabilities};
        if (kuvaVastaus) return *kuvaVastaus;
        return {200, "image/jpeg", jpeg(800, 600, Qt::green)};
    }
    // A window of 800 by 600 picture pixels, shown, its first requests answered.
    std::unique_ptr<TForm1> ikkuna(int odotetut = 2)
    {
        auto f = std::make_unique<TForm1>();
        // The size is fixed before the window is shown because the first picture request takes its
        // WIDTH, HEIGHT and view proportions from it.
        f->PaintBox1->setFixedSize(800, 600);
        f->parentForm = &vastaanottaja;
        f->show();
        // Two requests are normal at opening: the capabilities, then a picture of the first layer.
        // Tests that expect no request pass 0, and the wait is then met at once.
        odota(odotetut);
        return f;
    }
    // The count is the total since the server's list was last cleared, so callers take the size
    // beforehand and wait for n + 1. A request counts when it arrives, not when it is answered;
    // valmis covers the rest.
    void odota(size_t n)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return palvelin.pyynnot.size() >= n; }, 10000)) << n;
        QTest::qWait(30);
    }
    // With no request running this returns true at once, so it says nothing about a request that
    // has not started yet.
    bool valmis(TForm1 &f)
    {
        return QTest::qWaitFor([&] { return !f.Haku().Kaynnissa(); }, 10000);
    }
    // The query of a request as its items, in order.
    static QStringList kohdat(const FakeWms::Pyynto &p)
    {
        // The query is split as raw text: percent codes, order and empty items stay as they were
        // sent, which a parsed query could hide. Without a question mark indexOf gives -1 and the
        // whole path is split.
        const QByteArray q = p.polku.mid(p.polku.indexOf('?') + 1);
        return QString::fromLatin1(q).split(u'&');
    }
    static QRgb keski(const TForm1 &f) { return f.PaintBox1->Kuva().pixel(400, 300); }

    FakeWms palvelin;
    MuistiVarasto varasto;
    Vastaanottaja vastaanottaja;
    vl_test::MessageRecorder viestit;
    // When unset, the route sends the green picture. A value set here answers the picture requests
    // until it is changed or reset.
    std::optional<FakeWms::Vastaus> kuvaVastaus;
};

// Three conditions are tried in turn. The first window opens with WMS off, the second with an
// empty address. Then both settings are restored, and the first window must still stay silent
// because it has read no layers.
TEST_F(WmsTest, NothingIsRequestedWithWmsOffWithoutAnAddressOrBeforeTheCapabilities)
{
    Asetus_WMS = false;
    auto f = ikkuna(0);
    f->Hae_ilmakuva(false);
    Asetus_WMS = true;
    Asetus_WMS_URI.clear();
    auto g = ikkuna(0);
    g->Hae_ilmakuva(false);
    Asetus_WMS_URI = palvelin.osoite();
    f->Hae_ilmakuva(false); // the capabilities were never read
    // Gives a request sent by mistake time to reach the server; without the wait the empty list
    // would prove little.
    QTest::qWait(200);
    EXPECT_TRUE(palvelin.pyynnot.empty());
    EXPECT_FALSE(YN_WMS_Capabilities);
    EXPECT_EQ(viestit.count(), 0);
}

TEST_F(WmsTest, CapabilitiesFillTheTreeAndEveryRequestCarriesTheHeaders)
{
    auto f = ikkuna();
    ASSERT_GE(palvelin.pyynnot.size(), 2u);
    EXPECT_EQ(palvelin.pyynnot[0].rivi, "GET /wms?SERVICE=WMS&REQUEST=GetCapabilities HTTP/1.1");
    for (const FakeWms::Pyynto &p : palvelin.pyynnot) {
        EXPECT_EQ(p.authorization, "Basic " + QByteArray("kayttaja:salasana").toBase64());
        EXPECT_EQ(p.accept, "text/html, */*");
        EXPECT_EQ(p.userAgent, "Mozilla/3.0 (compatible; Indy Library)");
    }
    EXPECT_TRUE(YN_WMS_Capabilities);
    ASSERT_EQ(f->TreeView1->topLevelItemCount(), 2);
    QTreeWidgetItem *ryhma = f->TreeView1->topLevelItem(0);
    EXPECT_EQ(ryhma->text(0), "Ilmakuvat"); // no Name: a group shown by its title
    // A group has no Name to put into LAYERS, so it must not be selectable as a layer.
    EXPECT_FALSE(ryhma->flags() & Qt::ItemIsSelectable);
    ASSERT_EQ(ryhma->childCount(), 2);
    EXPECT_EQ(ryhma->child(0)->text(0), "Suomi_1m");
    EXPECT_EQ(ryhma->child(1)->text(0), "Suomi_5m");
    EXPECT_EQ(f->TreeView1->topLevelItem(1)->text(0), "Maastokartta");
    EXPECT_EQ(f->TreeView1->topLevelItem(1)->child(0)->text(0), "Tiet ja polut");
    ASSERT_EQ(f->CheckListBox1->count(), 1);
    EXPECT_EQ(f->CheckListBox1->item(0)->text(), "Suomi_1m");
    EXPECT_EQ(f->CheckListBox1->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(f->Valitut_tasot(), QStringList{"Suomi_1m"});
}

TEST_F(WmsTest, GetMapAsksTheFittedViewWithTheLiteralParametersInOrder)
{
    auto f = ikkuna();
    ASSERT_TRUE(valmis(*f));
    ASSERT_GE(palvelin.pyynnot.size(), 2u);
    const QStringList q = kohdat(palvelin.pyynnot[1]);
    // The thirteen items are compared by position. BBOX marks the place whose numbers are checked
    // separately below, and the empty string after it stands for the doubled "&" in the query. The
    // save test relies on the same positions for HEIGHT, WIDTH and BBOX: 4, 5 and 8.
    const QStringList odotetut = {"SERVICE=WMS", "LAYERS=Suomi_1m", "EXCEPTIONS=application/vnd.ogc.se_xml",
                                  "FORMAT=image/jpeg", "HEIGHT=600", "WIDTH=800", "TRANSPARENT=TRUE",
                                  "REQUEST=GetMap", "BBOX", "", "STYLES=default,", "SRS=EPSG:2393",
                                  "VERSION=1.1.1"};
    ASSERT_EQ(q.size(), odotetut.size()) << q.join('&').toStdString();
    for (int i = 0; i < q.size(); ++i)
        if (odotetut[i] != "BBOX") EXPECT_EQ(q[i], odotetut[i]) << i;
    ASSERT_TRUE(q[8].startsWith("BBOX="));
    const QStringList luvut = q[8].mid(5).split(u',');
    ASSERT_EQ(luvut.size(), 4);
    const double x1 = 2883110.24564054, y1 = 6592635.03463325, x2 = 4466188.06552809;
    // The top edge follows from the picture's shape: 600 / 800 = 0.75, the width is about
    // 1583077.82 m, so the height is 1187308.36 m and the top lies at 7779943.40.
    const double odotettu[] = {x1, y1, x2, y1 + 0.75 * (x2 - x1)};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(luvut[i].toDouble(), odotettu[i], 1e-6) << i;
    EXPECT_NEAR(f->kY2, 7779943.40, 0.005);
    // 15 significant digits at most, with a point.
    for (const QString &l : luvut) EXPECT_LE(QString(l).remove('.').remove('-').size(), 15) << l.toStdString();
    // The picture is shown.
    EXPECT_EQ(f->PaintBox1->Kuva().size(), QSize(800, 600));
    EXPECT_GT(qGreen(keski(*f)), 200);
    EXPECT_LT(qRed(keski(*f)), 60);
}

TEST_F(WmsTest, AnAddressWithAQueryIsContinuedAndLayerNamesAreEncodedLastFirst)
{
    // An address that already has a query is continued with "&"; one that ends in "?" gets no
    // further separator.
    EXPECT_EQ(vl::WmsCapabilitiesOsoite("http://h/cgi?map=a.map"), "http://h/cgi?map=a.map&SERVICE=WMS&REQUEST=GetCapabilities");
    EXPECT_EQ(vl::WmsCapabilitiesOsoite("http://h/cgi?"), "http://h/cgi?SERVICE=WMS&REQUEST=GetCapabilities");
    Asetus_WMS_URI = palvelin.osoite("/cgi?map=a.map");
    auto f = ikkuna();
    ASSERT_TRUE(valmis(*f));
    EXPECT_EQ(palvelin.pyynnot[0].polku, "/cgi?map=a.map&SERVICE=WMS&REQUEST=GetCapabilities");
    // The new layer goes to the top of the list. LAYERS is written from the bottom up, and a WMS
    // server draws the first name lowest, so the top of the list is drawn uppermost. Blanks in a
    // name become %20, while the comma between names stays as it is.
    f->TreeView1->setCurrentItem(f->TreeView1->topLevelItem(1)->child(0));
    QTest::mouseClick(f->LisaaTaso, Qt::LeftButton);
    odota(3);
    ASSERT_TRUE(valmis(*f));
    EXPECT_EQ(f->CheckListBox1->item(0)->text(), "Tiet ja polut");
    EXPECT_EQ(f->CheckListBox1->item(0)->checkState(), Qt::Checked);
    const QByteArray p = palvelin.pyynnot.back().polku;
    EXPECT_TRUE(p.startsWith("/cgi?map=a.map&SERVICE=WMS&LAYERS=Suomi_1m,Tiet%20ja%20polut&EXCEPTIONS=")) << p.constData();
}

TEST_F(WmsTest, LayerListButtonsAskForASelectionAndKeepTheOrder)
{
    auto f = ikkuna();
    ASSERT_TRUE(valmis(*f));
    const size_t n = palvelin.pyynnot.size();
    f->TreeView1->setCurrentItem(f->TreeView1->topLevelItem(0)); // a group can't be chosen
    QTest::mouseClick(f->LisaaTaso, Qt::LeftButton);
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_EQ(viestit.last().Msg, QString::fromUtf8("Valitse ensin lisättävä taso"));
    f->TreeView1->setCurrentItem(f->TreeView1->topLevelItem(1));
    QTest::mouseClick(f->LisaaTaso, Qt::LeftButton);
    ASSERT_TRUE(valmis(*f));
    // The list now reads Maastokartta, Suomi_1m from the top, and Valitut_tasot returns it from
    // the bottom up.
    EXPECT_EQ(f->Valitut_tasot(), (QStringList{"Suomi_1m", "Maastokartta"}));
    f->CheckListBox1->clearSelection();
    f->CheckListBox1->item(1)->setSelected(true);
    QTest::mouseClick(f->Ylos, Qt::LeftButton);
    EXPECT_EQ(f->CheckListBox1->item(0)->text(), "Suomi_1m");
    // The moved layer must stay selected, since the next click on Alas acts on the selection
    // without choosing again.
    EXPECT_TRUE(f->CheckListBox1->item(0)->isSelected());
    QTest::mouseClick(f->Alas, Qt::LeftButton);
    EXPECT_EQ(f->CheckListBox1->item(1)->text(), "Suomi_1m");
    for (int i = 0; i < f->CheckListBox1->count(); ++i) f->CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
    ASSERT_TRUE(valmis(*f));
    // Taken only after the requests set off by the changes above have ended, so that one of them
    // isn't mistaken for a request made with no layer checked.
    const size_t ennen = palvelin.pyynnot.size();
    viestit.clear();
    f->Hae_ilmakuva(false);
    EXPECT_EQ(viestit.texts(), QStringList{"Valitse ilmakuvataso"});
    QTest::qWait(50);
    EXPECT_EQ(palvelin.pyynnot.size(), ennen);
    EXPECT_GT(ennen, n);
}

TEST_F(WmsTest, DragsPanAndZoomAndAClickWithoutADragDoesNothing)
{
    auto f = ikkuna();
    ASSERT_TRUE(valmis(*f));
    // 1600 m by 1200 m has the same 4:3 shape as the picture area, so fitting cuts nothing and the
    // expected numbers stay round.
    const vl::TWmsNakyma alku{3400000, 7000000, 3401600, 7001200}; // 2 m a pixel
    f->AsetaNakyma(alku);
    const size_t n = palvelin.pyynnot.size();
    QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(f->PaintBox1, QPoint(110, 100));
    QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, QPoint(110, 100));
    // The map follows the pointer: 10 pixels to the right at 2 m a pixel shifts the view 20 m
    // west. The Y edges stay, as the drag was level.
    EXPECT_DOUBLE_EQ(f->kX1, alku.kX1 - 20);
    EXPECT_DOUBLE_EQ(f->kX2, alku.kX2 - 20);
    EXPECT_DOUBLE_EQ(f->kY1, alku.kY1);
    odota(n + 1);
    ASSERT_TRUE(valmis(*f));

    f->ZoomIn->trigger();
    const vl::TWmsNakyma ennen = f->Nakyma();
    const size_t m = palvelin.pyynnot.size();
    for (QAction *tila : {f->ZoomIn, f->ZoomOut}) {
        tila->trigger();
        // Press and release at one point span a rectangle of no size, from which no scale can be
        // worked out. The view must stay exactly equal and no request may go out.
        QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(300, 300));
        EXPECT_EQ(f->Nakyma(), ennen);
    }
    QTest::qWait(50);
    EXPECT_EQ(palvelin.pyynnot.size(), m);

    // Zoom in to the rectangle (200,150)-(600,450): half the view about its centre.
    f->ZoomIn->trigger();
    QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(f->PaintBox1, QPoint(600, 450));
    QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, QPoint(600, 450));
    // The left edge is 200 pixels in, 400 m at 2 m a pixel, and the right edge 600 pixels, 1200 m.
    // Pixel rows count downwards while Y grows upwards: row 450 of 600 is 150 rows above the
    // bottom, so kY1 rises by 300 m, and row 150 gives 900 m.
    EXPECT_NEAR(f->kX1, ennen.kX1 + 400, 1e-6);
    EXPECT_NEAR(f->kX2, ennen.kX1 + 1200, 1e-6);
    EXPECT_NEAR(f->kY1, ennen.kY1 + 300, 1e-6);
    EXPECT_NEAR(f->kY2, ennen.kY1 + 900, 1e-6);
    // Zoom 1: one metre a pixel about the same centre.
    ASSERT_TRUE(valmis(*f));
    f->Zoom1->trigger();
    // 800 pixels at one metre each make 800 m. The centre stays 800 m east of the left edge the
    // view had before the zoom.
    EXPECT_NEAR(f->kX2 - f->kX1, 800, 1e-6);
    EXPECT_NEAR((f->kX1 + f->kX2) / 2, ennen.kX1 + 800, 1e-6);
    EXPECT_EQ(f->Zoom1->toolTip(), QString::fromUtf8("1 metri maastossa vastaa 1 pistettä näytöllä"));
}

TEST_F(WmsTest, SaveModeFetchesOneMetreAPixelAndReportsTheBoxFetched)
{
    auto f = ikkuna();
    ASSERT_TRUE(valmis(*f));
    // At one metre a pixel this view would need 3000 by 2250 pixels. The width is limited to 2500,
    // so the box is cut on the east side to 3402500.25 and the scale is kept. The receiver must be
    // given this cut box, not the view, or the saved picture would be placed wrongly on the map.
    f->AsetaNakyma({3400000.25, 7000000.5, 3403000.25, 7002250.5}); // 3000 m by 2250 m
    const QByteArray kuva = jpeg(2500, 2250, Qt::red);
    kuvaVastaus = FakeWms::Vastaus{200, "image/jpeg", kuva};
    const QString nimi = vl_test::tempDir() + "/ilmakuva.jpg";
    const size_t n = palvelin.pyynnot.size();
    f->Talleta_ilmakuva(nimi);
    odota(n + 1);
    ASSERT_TRUE(valmis(*f));
    const QStringList q = kohdat(palvelin.pyynnot.back());
    EXPECT_EQ(q[4], "HEIGHT=2250");
    EXPECT_EQ(q[5], "WIDTH=2500");
    const QStringList luvut = q[8].mid(5).split(u',');
    ASSERT_EQ(luvut.size(), 4);
    const double odotettu[] = {3400000.25, 7000000.5, 3402500.25, 7002250.5};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(luvut[i].toDouble(), odotettu[i], 1e-6);
    QFile tiedosto(nimi);
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    EXPECT_EQ(tiedosto.readAll(), kuva); // the bytes received, not encoded again
    ASSERT_EQ(vastaanottaja.kutsut.size(), 1);
    EXPECT_EQ(vastaanottaja.kutsut[0], "7002250.50|7000000.50|3400000.25|3402500.25|" + nimi);
    // The saved answer was red and the first picture green, so a green centre shows that saving
    // did not replace the picture on the screen.
    EXPECT_GT(qGreen(keski(*f)), 200); // the shown picture is still the view's

    // An existing file is not asked for; a failed fetch writes nothing and reports nothing.
    const size_t m = palvelin.pyynnot.size();
    // The file is looked for before anything is fetched: the message appears at once and the
    // request count stays the same.
    f->Talleta_ilmakuva(nimi);
    EXPECT_EQ(viestit.texts(), QStringList{"Tiedosto on jo olemassa"});
    QTest::qWait(50);
    EXPECT_EQ(palvelin.pyynnot.size(), m);
    kuvaVastaus = FakeWms::Vastaus{200, "application/vnd.ogc.se_xml", kPoikkeus};
    const QString toinen = vl_test::tempDir() + "/toinen.jpg";
    f->Talleta_ilmakuva(toinen);
    odota(m + 1);
    ASSERT_TRUE(valmis(*f));
    EXPECT_FALSE(QFile::exists(toinen));
    EXPECT_EQ(vastaanottaja.kutsut.size(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QString::fromUtf8("Kuvaa ei löytynyt!")));
}

TEST_F(WmsTest, TheSaveButtonAsksForAJpegFileAndAddsItsExtension)
{
    auto f = ikkuna();
    ASSERT_TRUE(valmis(*f));
    const QString kansio = vl_test::tempDir();
    std::vector<vl::TTiedostoDlgKutsu> kutsut;
    // The answer has no extension, and the file is expected with ".jpg" added. The lambda refers
    // to kutsut and kansio, so both must live until the dialog has been answered.
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &k) {
        kutsut.push_back(k);
        return kansio + "/kuva";
    });
    const size_t n = palvelin.pyynnot.size();
    f->TalletaIlmakuva->trigger();
    odota(n + 1);
    ASSERT_TRUE(valmis(*f));
    ASSERT_EQ(kutsut.size(), 1u);
    EXPECT_TRUE(kutsut[0].Tallenna);
    EXPECT_EQ(kutsut[0].Suodatin, "Jpeg kuvat|*.jpg");
    EXPECT_TRUE(QFile::exists(kansio + "/kuva.jpg"));
    EXPECT_EQ(vastaanottaja.kutsut.size(), 1);
}

TEST_F(WmsTest, TheLayerDialogOpensOneViewerAsItsOwnWindow)
{
    QDialog tasoDialogi;
    TForm1 *f = Nayta_WMS_Ikkuna(&tasoDialogi, &vastaanottaja);
    ASSERT_NE(f, nullptr);
    // The dialog is the viewer's parent, so Qt deletes the viewer along with it; the returned
    // pointer is not to be deleted by the caller.
    EXPECT_EQ(f->parentWidget(), &tasoDialogi);
    EXPECT_TRUE(f->isWindow());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->parentForm, &vastaanottaja);
    EXPECT_EQ(Nayta_WMS_Ikkuna(&tasoDialogi, &vastaanottaja), f);
    odota(2); // opened with WMS on: the layers and a picture are asked for
    EXPECT_TRUE(valmis(*f));
}

TEST_F(WmsTest, EveryFailureIsToldAndThePreviousPictureStays)
{
    auto f = ikkuna();
    ASSERT_TRUE(valmis(*f));
    const QRgb ennen = keski(*f);
    const QByteArray tavut = f->jpegimg.Data();
    // The limit lies between the 5000 bytes of the broken JPEG and the 200000 of the oversized
    // answers, so only the latter can exceed it.
    f->Max_Kuva = 100000;
    struct Tapaus {
        const char *nimi;
        FakeWms::Vastaus vastaus;
        const char *sana;
    };
    // After status, type and body come the delay in milliseconds and whether the length is
    // announced. With the length untold, the size limit can only be applied while the bytes
    // arrive.
    const Tapaus tapaukset[] = {
        {"exception document", {200, "application/vnd.ogc.se_xml", kPoikkeus}, "Tasoa ei ole"},
        {"HTTP error", {500, "text/html", "<html>virhe</html>"}, "500"},
        {"not a JPEG", {200, "image/jpeg", QByteArray(5000, 'x')}, "JPEG"},
        {"slow answer", {200, "image/jpeg", jpeg(800, 600, Qt::blue), 3000}, "ajoissa"},
        {"oversized, told", {200, "image/jpeg", QByteArray(200000, 'x')}, "liian suuri"},
        {"oversized, untold", {200, "image/jpeg", QByteArray(200000, 'x'), 0, false}, "liian suuri"},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kuvaVastaus = t.vastaus;
        // The slow answer takes 3000 ms against a limit of 300 ms. The other cases get 30 s, so a
        // busy machine doesn't turn them into timeouts.
        f->Haku().Aikaraja_ms = t.vastaus.viive_ms > 0 ? 300 : 30000;
        viestit.clear();
        const size_t n = palvelin.pyynnot.size();
        f->Hae_ilmakuva(false);
        odota(n + 1);
        ASSERT_TRUE(valmis(*f));
        ASSERT_EQ(viestit.count(), 1);
        EXPECT_TRUE(viestit.last().Msg.startsWith(QString::fromUtf8("Kuvaa ei löytynyt!"))) << viestit.last().Msg.toStdString();
        EXPECT_TRUE(viestit.last().Msg.contains(QString::fromUtf8(t.sana))) << viestit.last().Msg.toStdString();
        EXPECT_EQ(keski(*f), ennen);
        // Comparing the stored bytes as well as a pixel shows that a failed answer does not
        // overwrite the picture data either.
        EXPECT_EQ(f->jpegimg.Data(), tavut);
    }
    // No server.
    palvelin.sulje();
    viestit.clear();
    f->Hae_ilmakuva(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viestit.count() == 1; }, 10000));
    EXPECT_TRUE(viestit.last().Msg.contains(QString::fromUtf8("yhteyttä")));
    EXPECT_EQ(keski(*f), ennen);
}

TEST_F(WmsTest, CancelStopsARunningRequestAndTheWindowStaysUsable)
{
    auto f = ikkuna();
    ASSERT_TRUE(valmis(*f));
    const QRgb ennen = keski(*f);
    // The delay of two seconds leaves time to look at the window and cancel while the request is
    // still open.
    kuvaVastaus = FakeWms::Vastaus{200, "image/jpeg", jpeg(800, 600, Qt::blue), 2000};
    const size_t n = palvelin.pyynnot.size();
    f->Hae_ilmakuva(false);
    odota(n + 1);
    EXPECT_TRUE(f->Haku().Kaynnissa());
    EXPECT_TRUE(f->Peruuta->isEnabled());
    // The window answers while the request runs.
    f->CheckListBox1->item(0)->setSelected(true);
    EXPECT_TRUE(f->CheckListBox1->item(0)->isSelected());
    f->Peruuta->trigger();
    EXPECT_FALSE(f->Haku().Kaynnissa());
    EXPECT_FALSE(f->Peruuta->isEnabled());
    // An aborted request may still report an end or an error afterwards. The wait lets that
    // arrive, and it must not become a message.
    QTest::qWait(100);
    EXPECT_EQ(viestit.count(), 0);
    EXPECT_EQ(keski(*f), ennen);

    // A save that a later request cuts short is told, and writes nothing.
    const QString nimi = vl_test::tempDir() + "/kesken.jpg";
    const size_t m = palvelin.pyynnot.size();
    f->Talleta_ilmakuva(nimi);
    odota(m + 1);
    // The save is already waiting for the slow answer. The reset affects only later requests, so
    // the view's picture that replaces the save comes quickly.
    kuvaVastaus.reset();
    f->Hae_ilmakuva(false);
    // Checked without waiting: the lost save has to be told within the Hae_ilmakuva call that cuts
    // it short.
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.contains("talletettu")) << viestit.last().Msg.toStdString();
    ASSERT_TRUE(valmis(*f));
    EXPECT_FALSE(QFile::exists(nimi));
    EXPECT_TRUE(vastaanottaja.kutsut.isEmpty());
}

TEST_F(WmsTest, CapabilitiesThatFailOrHoldNoLayerLeaveNoLayersAndAreToldOnTheStatusLine)
{
    // The cases are an HTTP error, an exception document, a readable document whose only layer has
    // no Name, and a document that declares an entity. The last must be told as unreadable,
    // although the DOCTYPE in kCapabilities, which only names an external DTD, is accepted.
    const std::pair<FakeWms::Vastaus, const char *> tapaukset[] = {
        {{500, "text/plain", "virhe"}, "500"},
        {{200, "application/vnd.ogc.se_xml", kPoikkeus}, "Tasoa ei ole"},
        {{200, "text/xml", "<WMT_MS_Capabilities><Capability><Layer><Title>t</Title></Layer></Capability></WMT_MS_Capabilities>"}, "yhtään"},
        {{200, "text/xml", "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY b \"bbbbbbbb\">]><a>&b;</a>"}, "luettava"},
    };
    for (const auto &[vastaus, sana] : tapaukset) {
        SCOPED_TRACE(sana);
        palvelin.reitti = [v = vastaus](const FakeWms::Pyynto &) { return v; };
        // The list and the global flag carry over from the previous case. Without clearing them
        // the wait in ikkuna would be met by an old request, and the flag would not show what this
        // window did.
        palvelin.pyynnot.clear();
        YN_WMS_Capabilities = false;
        auto f = ikkuna(1);
        ASSERT_TRUE(valmis(*f));
        QTest::qWait(50);
        // The capabilities request stays the only one: without layers no picture is asked for.
        EXPECT_EQ(palvelin.pyynnot.size(), 1u);
        EXPECT_FALSE(YN_WMS_Capabilities);
        EXPECT_EQ(f->TreeView1->topLevelItemCount(), 0);
        EXPECT_EQ(viestit.count(), 0);
        EXPECT_TRUE(f->Tila().contains(QString::fromUtf8(sana))) << f->Tila().toStdString();
    }
}

// Credentials --------------------------------------------------------------------------------

TEST_F(WmsTest, WithoutAKeyringThePasswordIsAskedOnceARunAndKeptInMemory)
{
    varasto.tila = vl::TAvainnippuTulos::EiAvainnippua;
    vl::TDialogiKasikirjoitus skripti;
    // Starts as true, so the check below fails both when the box was enabled and when the dialog
    // never appeared. The ASSERT in the lambda leaves only the lambda.
    bool muistaKaytossa = true;
    skripti.vastaa([&](QDialog &d) {
        auto *f = dynamic_cast<Tvl_wms_tunnusForm *>(&d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Kayttaja->text(), "kayttaja");
        muistaKaytossa = f->Muista->isEnabled();
        f->Salasana->setText("muistissa");
        vl::Paina(d, "OKBtn");
    });
    {
        // This window is destroyed before the next one opens, so the password must be kept outside
        // the window. The count of 4 for the second window is the total: two requests from each.
        auto f = ikkuna();
        ASSERT_TRUE(valmis(*f));
    }
    auto g = ikkuna(4); // a second window of the same run asks nothing
    ASSERT_TRUE(valmis(*g));
    EXPECT_EQ(skripti.Naytetyt, QStringList{"Tvl_wms_tunnusForm"});
    EXPECT_FALSE(muistaKaytossa);
    EXPECT_EQ(varasto.luettu, 1);
    EXPECT_TRUE(varasto.talletetut.isEmpty());
    for (const FakeWms::Pyynto &p : palvelin.pyynnot)
        EXPECT_EQ(p.authorization, "Basic " + QByteArray("kayttaja:muistissa").toBase64());
}

TEST_F(WmsTest, APasswordTypedIsStoredInTheKeyringOnlyWhenAsked)
{
    // The keyring exists but holds nothing for this key, which is why the box for remembering is
    // enabled here and disabled when there is no keyring.
    varasto.salasanat.clear();
    vl::TDialogiKasikirjoitus skripti;
    skripti.vastaa([&](QDialog &d) {
        auto *f = dynamic_cast<Tvl_wms_tunnusForm *>(&d);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Muista->isEnabled());
        f->Salasana->setText("uusi");
        f->Muista->setChecked(true);
        vl::Paina(d, "OKBtn");
    });
    auto f = ikkuna();
    ASSERT_TRUE(valmis(*f));
    QTest::qWait(20);
    EXPECT_EQ(varasto.talletetut, QStringList{vl::WmsAvain("kayttaja", "127.0.0.1")});
    EXPECT_EQ(varasto.salasanat.value(vl::WmsAvain("kayttaja", "127.0.0.1")), "uusi");
}

TEST_F(WmsTest, ARefusedPasswordIsAskedAgainOnceAndTheRequestRepeated)
{
    palvelin.reitti = [this](const FakeWms::Pyynto &p) {
        // The stored password differs from the one accepted here, so the first request is refused.
        // The three requests are the refused capabilities, the same request repeated with the
        // typed password, and the picture.
        if (p.authorization != "Basic " + QByteArray("kayttaja:oikea").toBase64())
            return FakeWms::Vastaus{401, "text/plain", "ei", 0, true, "WWW-Authenticate: Basic realm=\"wms\"\r\n"};
        return reitti(p);
    };
    vl::TDialogiKasikirjoitus skripti;
    skripti.vastaa([](QDialog &d) {
        vl::Kirjoita(d, "Salasana", "oikea");
        vl::Paina(d, "OKBtn");
    });
    auto f = ikkuna(3);
    ASSERT_TRUE(valmis(*f));
    EXPECT_EQ(skripti.Naytetyt.size(), 1);
    ASSERT_GE(palvelin.pyynnot.size(), 3u);
    EXPECT_TRUE(YN_WMS_Capabilities);
    EXPECT_EQ(palvelin.pyynnot[1].rivi, palvelin.pyynnot[0].rivi);
    EXPECT_EQ(palvelin.pyynnot[1].authorization, "Basic " + QByteArray("kayttaja:oikea").toBase64());

    // Cancelled: the failure is told, nothing is shown.
    vl::g_WmsIstunto.Tiedossa = false;
    // Puts a wrong password into the session as if it were known, so the next request is refused
    // with no dialog before it. The script has no second answer, and the dialog that follows the
    // refusal counts as cancelled.
    vl::g_WmsIstunto.Salasana = "vaara";
    vl::g_WmsIstunto.Tiedossa = true;
    f->Hae_ilmakuva(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viestit.count() == 1; }, 10000));
    EXPECT_TRUE(viestit.last().Msg.contains(QString::fromUtf8("salasanaa"))) << viestit.last().Msg.toStdString();
    // After the refusal the password must no longer count as known, or later requests would keep
    // sending it.
    EXPECT_FALSE(vl::g_WmsIstunto.Tiedossa);
}

TEST_F(WmsTest, TheCredentialsAreNotSentAfterARedirectToAnotherServer)
{
    // A second server on the same host differs only by its port, and that must already count as
    // another server. It is declared before the window, so it outlives the window's requests.
    FakeWms toinen;
    toinen.reitti = [this](const FakeWms::Pyynto &p) { return reitti(p); };
    palvelin.reitti = [&](const FakeWms::Pyynto &p) {
        // mid(4) drops "/wms" and keeps the query, so "/wms?SERVICE=WMS" is sent on to
        // "/muu?SERVICE=WMS".
        if (p.polku.startsWith("/wms"))
            return FakeWms::Vastaus{302, "text/plain", "", 0, true,
                                    "Location: " + toinen.osoite("/muu").toLatin1() + p.polku.mid(4) + "\r\n"};
        return reitti(p);
    };
    auto f = ikkuna(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return toinen.pyynnot.size() >= 2; }, 10000));
    ASSERT_TRUE(valmis(*f));
    ASSERT_GE(toinen.pyynnot.size(), 2u);
    EXPECT_FALSE(palvelin.pyynnot[0].authorization.isEmpty());
    EXPECT_EQ(toinen.pyynnot[0].rivi, "GET /muu?SERVICE=WMS&REQUEST=GetCapabilities HTTP/1.1");
    for (const FakeWms::Pyynto &p : toinen.pyynnot) EXPECT_TRUE(p.authorization.isEmpty());
    EXPECT_TRUE(YN_WMS_Capabilities);

    // A redirect within the server keeps them.
    palvelin.pyynnot.clear();
    palvelin.reitti = [&](const FakeWms::Pyynto &p) {
        if (p.polku.startsWith("/wms"))
            return FakeWms::Vastaus{301, "text/plain", "", 0, true, "Location: /uusi" + p.polku.mid(4) + "\r\n"};
        return reitti(p);
    };
    f->Hae_ilmakuva(false);
    // The redirected request and the one that follows it both reach this server, so two arrive
    // after the list was cleared.
    odota(2);
    ASSERT_TRUE(valmis(*f));
    ASSERT_GE(palvelin.pyynnot.size(), 2u);
    EXPECT_TRUE(palvelin.pyynnot[1].polku.startsWith("/uusi?SERVICE=WMS&LAYERS="));
    EXPECT_EQ(palvelin.pyynnot[1].authorization, palvelin.pyynnot[0].authorization);
}

TEST_F(WmsTest, SettingsAskTheUserNameAndPasswordForTheRestOfTheRun)
{
    auto f = ikkuna();
    ASSERT_TRUE(valmis(*f));
    vl::TDialogiKasikirjoitus skripti;
    skripti.vastaa([](QDialog &d) {
        vl::Kirjoita(d, "Kayttaja", "toinen");
        vl::Kirjoita(d, "Salasana", "toisen");
        vl::Paina(d, "OKBtn");
    });
    const size_t n = palvelin.pyynnot.size();
    f->Asetukset->trigger();
    odota(n + 1);
    ASSERT_TRUE(valmis(*f));
    EXPECT_EQ(Asetus_WMS_User, "toinen");
    EXPECT_EQ(palvelin.pyynnot.back().authorization, "Basic " + QByteArray("toinen:toisen").toBase64());
    // The second request must use the new user and password without another dialog; the script's
    // count of one confirms it.
    f->Hae_ilmakuva(false);
    odota(n + 2);
    ASSERT_TRUE(valmis(*f));
    EXPECT_EQ(skripti.Naytetyt.size(), 1);
    EXPECT_EQ(palvelin.pyynnot.back().authorization, "Basic " + QByteArray("toinen:toisen").toBase64());
}

TEST(WmsKeyring, TheDesktopKeyringWithNoBusAnswersThatThereIsNone)
{
    const QByteArray vanha = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // qgetenv returns an empty array for an unset variable as well as for an empty one, so whether
    // it was set is remembered separately.
    const bool oli = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    // The path names a socket that isn't there, so connecting to the bus fails whatever keyring
    // the machine running the tests has.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + vl_test::tempDir().toLocal8Bit() + "/ei-vaylaa");
    vl::AsetaWmsSalasanaVarasto(nullptr);
    std::optional<vl::TAvainnippuTulos> tulos;
    vl::WmsSalasanaVarasto().Lue("testi@127.0.0.1", [&](vl::TAvainnippuTulos t, const QString &) { tulos = t; });
    QTest::qWaitFor([&] { return tulos.has_value(); }, 10000);
    // Restored before the ASSERT below, which would leave the test at once and let later tests run
    // with the broken bus address.
    if (oli)
        qputenv("DBUS_SESSION_BUS_ADDRESS", vanha);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_TRUE(tulos.has_value());
    EXPECT_EQ(*tulos, vl::TAvainnippuTulos::EiAvainnippua);
}

} // namespace

namespace {

TEST(WmsNakyma, FittingSaveSizeAndZoomOutFollowTheRules)
{
    struct Sovitus {
        vl::TWmsNakyma n;
        int W, H;
        vl::TWmsNakyma odotettu;
    };
    // Fitting keeps the lower left corner and shortens the side that is too long. A height of 1000
    // at 800:600 allows a width of 1333.33; a width of 1000 allows a height of 750.
    const Sovitus sovitukset[] = {
        {{0, 0, 2000, 1000}, 800, 600, {0, 0, 1333.3333333333333, 1000}}, // too wide: the right side is cut
        {{0, 0, 1000, 1000}, 800, 600, {0, 0, 1000, 750}},                // too tall: the top is cut
    };
    for (const Sovitus &s : sovitukset) {
        vl::TWmsNakyma n = s.n;
        vl::WmsSovita(n, s.W, s.H);
        EXPECT_NEAR(n.kX2, s.odotettu.kX2, 1e-6);
        EXPECT_NEAR(n.kY2, s.odotettu.kY2, 1e-6);
    }
    // Sizes are rounded first and limited afterwards: 2.5 gives 2 and 3.5 gives 4, 2600.4 is
    // limited to 2500, and 0.2 rounds to 0 but is raised to 1.
    const std::pair<vl::TWmsNakyma, std::pair<int, int>> koot[] = {
        {{0, 0, 2.5, 3.5}, {2, 4}},         // halves to even
        {{0, 0, 3000, 2600.4}, {2500, 2500}}, // at most 2500
        {{0, 0, 0.2, 0}, {1, 1}},           // at least one pixel
    };
    for (const auto &[n, wh] : koot) {
        const vl::TWmsKoko k = vl::WmsTallennuskoko(n);
        EXPECT_EQ(k.w, wh.first);
        EXPECT_EQ(k.h, wh.second);
    }
    // Zoom out of (200,150)-(600,450) on 800 by 600 pixels at 2 m a pixel: the view grows by the
    // margins around the rectangle, 400 m each side and 300 m above and below.
    vl::TWmsNakyma n{1000, 2000, 2600, 3200};
    // The corners are given in reverse order, so the result must not depend on the direction of
    // the drag. The view grows from 1600 m by 1200 m to 2400 m by 1800 m, which is 3 m a pixel for
    // the pan that follows.
    ASSERT_TRUE(vl::WmsZoomOut(n, {600, 450}, {200, 150}, 800, 600));
    EXPECT_NEAR(n.kX1, 600, 1e-9);
    EXPECT_NEAR(n.kY1, 1700, 1e-9);
    EXPECT_NEAR(n.kX2, 3000, 1e-9);
    EXPECT_NEAR(n.kY2, 3500, 1e-9);
    // A pan of 10 pixels to the right and 10 up at 3 m a pixel: 30 m west and 30 m south.
    vl::WmsSiirra(n, {100, 100}, {110, 90}, 800, 600);
    EXPECT_NEAR(n.kX1, 570, 1e-9);
    EXPECT_NEAR(n.kY1, 1670, 1e-9);
    // Zoom 2: two metres a pixel about the centre.
    vl::WmsZoomKerroin(n, 800, 600, 2);
    EXPECT_NEAR(n.kX2 - n.kX1, 1600, 1e-9);
    EXPECT_NEAR((n.kY1 + n.kY2) / 2, 2570, 1e-9);
}

} // namespace
