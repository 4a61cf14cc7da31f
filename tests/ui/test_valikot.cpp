// The main window's figure popups, info pages and menu commands, driven on the real window
// over a small real map; dialogs are answered through the dialog seam.
#include "test_piirto_fixture.h"

#include "model/vl_kuvio_tyyppi_viiva.h"
#include "model/vl_undo_kartta.h"
#include "ui/dialogs/vl_AboutFrm.h"
#include "ui/dialogs/vl_Piste_ValintaFrm.h"
#include "ui/dialogs/vl_aluetyyppi_valintaFrm.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_koordinaattiFrm.h"
#include "ui/dialogs/vl_viivatyyppi_valintaFrm.h"
#include "ui/print/vl_printFrm.h"
#include "ui/window/mainfrm_komennot.h"
#include "ui/window/vl_kieli.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace vl_test;

namespace {

// Builds on the drawing fixture, which supplies the window W, the layer list, the line Viiva and
// the layers used below. The tests reach commands as a user does: a right press on a figure's
// pixel opens a popup, and an item of it is triggered through komento.
class ValikkoTest : public PiirtoTest {
protected:
    // The figures must all be in their layers before the view is updated and flushed, because the
    // tests find them by pressing on pixels of the map.
    void SetUp() override
    {
        PiirtoTest::SetUp();
        // A text, an area and a growth parcel beside the line and the point of the general layer.
        {
            auto k = std::make_unique<TKuvio>();
            k->KuvioTyyppi = QStringLiteral("TEKSTI");
            auto *t = k->AddNew<TTextData>();
            t->text_set(QStringLiteral("Oja"));
            t->point_set(mp(300, 500));
            k->Reset_MinMaxXYZ();
            // The layer takes the figure over by move, and only the returned raw pointer is kept
            // here. It stays usable as long as the layer holds the figure.
            Teksti = Yleinen->AddKuvio(std::move(k));
        }
        // The square covers pixels 300 to 400 across and 100 to 200 down, so AlueP (350, 150) is
        // its centre. Type 6 is the radio the hatch test expects to find checked.
        Alue = Yleinen->AddKuvio(alue(QStringLiteral("ALUE"), 300, 100, 6));
        Kasvu = Yleinen->AddKuvio(alue(QStringLiteral("KASVULOHKO"), 650, 300, 0));
        // These look-ups go by position, so they depend on the order in which the base fixture put
        // its figures into the layers.
        Piste = Yleinen->Kuviot[1].get();
        Nayte = Vilj->Kuviot[0].get();
        Lohko = PL->Kuviot[0].get();
        // Each layer starts unmarked, so a test that later finds Muutos true knows that something
        // it did itself set the flag.
        for (const auto &t : lista.TasoList)
            t->Muutos = false;
        W->Update_TasoView();
        W->KarttaBox->Invalidate();
        flush();
    }
    void TearDown() override
    {
        sulje();
        // The help opener and the window commands are globals, and tests fill them with lambdas
        // that capture their own locals by reference. Left in place they would refer to variables
        // that no longer exist.
        OhjeenAvaaja = nullptr;
        IkkunaKomennot = {};
        PiirtoTest::TearDown();
    }

    // A square area of 100 px whose upper-left pixel is (x, y).
    static std::unique_ptr<TKuvio> alue(const QString &laji, int x, int y, int tyyppi)
    {
        auto k = std::make_unique<TKuvio>();
        k->KuvioTyyppi = laji;
        auto *a = k->AddNew<TAreaData>();
        // The corners run round the square in order, so that its edges do not cross. mp turns each
        // pixel into a map point.
        for (QPoint p : {QPoint(x, y), QPoint(x + 100, y), QPoint(x + 100, y + 100), QPoint(x, y + 100)})
            a->point_add(mp(p.x(), p.y()));
        a->type_set(tyyppi);
        // The bounds are worked out from the points, so this comes after the last point_add; the
        // same holds wherever a point is set directly.
        k->Reset_MinMaxXYZ();
        return k;
    }

    // A right press on the pixel; the popup that opened.
    QMenu *popup(QPoint p)
    {
        // A popup left open by an earlier press would otherwise pass for the answer to this one.
        sulje();
        oikea(p);
        // At most one popup is expected, so the first visible one is returned; null means that the
        // press opened neither.
        for (QMenu *m : {W->Kuvio_PopupMenu, W->Kuva_PopupMenu})
            if (m->isVisible())
                return m;
        return nullptr;
    }
    void sulje()
    {
        for (QMenu *m : {W->Kuvio_PopupMenu, W->Kuva_PopupMenu})
            m->hide();
    }
    // Opens the popup on p and triggers the item (it must be enabled).
    void komento(QPoint p, QAction *a)
    {
        // A failed ASSERT returns from this helper only. The calling test goes on, and its own
        // checks then report the effect that is absent.
        ASSERT_NE(popup(p), nullptr);
        ASSERT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        // The command runs inside this call, including any dialog it shows, so the script that
        // answers the dialog must exist before komento is called.
        a->trigger();
        sulje();
        flush();
    }
    TTaso *tasoOf(const TKuvio *k) const
    {
        // Compares addresses, not contents, so a copy of a figure is not found; null means that no
        // layer in the list holds it.
        for (const auto &t : lista.TasoList)
            for (const auto &kk : t->Kuviot)
                if (kk.get() == k)
                    return t.get();
        return nullptr;
    }

    // Borrowed pointers: the layers own the figures. Deleting through the menu only hides a
    // figure, so the pointers can still be read afterwards.
    TKuvio *Teksti = nullptr, *Alue = nullptr, *Kasvu = nullptr, *Piste = nullptr, *Nayte = nullptr, *Lohko = nullptr;
    // Window pixels that hit each figure, the areas at their centres. They hold only for the view
    // that SetUp leaves; a test that moves the view has to work out its own pixel.
    const QPoint ViivaP{150, 150}, PisteP{600, 500}, TekstiP{300, 500}, AlueP{350, 150}, NayteP{700, 100},
        LohkoP{550, 350}, KasvuP{700, 350};
};

TEST_F(ValikkoTest, PopupItemsFollowTheFigureKind)
{
    // Order: type, colour, coordinates, move vertex, move figure, delete vertex, delete figure.
    struct Tapaus {
        // Used only to label a failure; the figure itself is found by the pixel p.
        const char *laji;
        QPoint p;
        bool kuva; // the sample-point popup opens
        // Expected enabled states, in the same order as the kohteet array below. The two must be
        // changed together.
        std::array<bool, 7> paalla;
    };
    // A base parcel leaves type and colour enabled although those commands refuse it with a
    // message, as a later test checks. A press on empty ground still opens the popup, with all
    // seven items disabled.
    const Tapaus tapaukset[] = {
        {"PISTE", PisteP, false, {true, true, true, false, true, false, true}},
        {"VILJPISTE", NayteP, true, {false, false, true, true, true, true, true}},
        {"TEKSTI", TekstiP, false, {true, true, false, false, true, false, true}},
        {"VIIVA", ViivaP, false, {true, true, false, true, true, true, true}},
        {"ALUE", AlueP, false, {true, true, false, true, true, true, true}},
        {"PERUSLOHKO", LohkoP, false, {true, true, false, false, false, false, false}},
        {"nothing", QPoint(450, 560), false, {false, false, false, false, false, false, false}},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.laji);
        QMenu *m = popup(c.p);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m, c.kuva ? W->Kuva_PopupMenu : W->Kuvio_PopupMenu);
        // These seven items are checked for the sample point too, where the other popup opens.
        // Their states must therefore be set whichever popup is shown.
        QAction *kohteet[] = {W->pmi_tyyppi_teksti, W->pmi_vari, W->pmi_anna_koordinaatit, W->pmi_siirra_kuvion_pistetta,
                              W->pmi_siirra_koko_kuviota, W->pmi_poista_piste, W->pmi_poista_kokonaan};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(kohteet[i]->isEnabled(), c.paalla[size_t(i)]) << kohteet[i]->objectName().toStdString();
        if (c.kuva)
            for (QAction *a : W->Kuva_PopupMenu->actions())
                EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
}

TEST_F(ValikkoTest, ChoosersWithNothingChosenKeepTheFiguresType)
{
    // Types without a button or radio of their own: OK with nothing chosen changes no type.
    Piste->Part(0)->type_set(5);
    Viiva->Part(0)->type_set(77);
    Alue->Part(0)->type_set(88);
    for (TKuvio *k : {Piste, Viiva, Alue}) {
        const QPoint p = k == Piste ? PisteP : k == Viiva ? ViivaP : AlueP;
        const int vanha = k->Part(0)->type_get();
        vl::TDialogiKasikirjoitus d;
        // OK is pressed without a choice. The point chooser then reports type 0, and that 0 must
        // not be written over the figure's 5.
        d.vastaa([](QDialog &f) { vl::Paina(f, "OKBtn"); });
        komento(p, W->pmi_tyyppi_teksti);
        // Without this count the test would also pass if the command did nothing and no dialog
        // appeared.
        EXPECT_EQ(d.Naytetyt.size(), 1);
        EXPECT_EQ(k->Part(0)->type_get(), vanha) << k->KuvioTyyppi.toStdString();
    }
}

TEST_F(ValikkoTest, TypeCommandsChangeThePartWithAnExactUndoAndRedo)
{
    auto *viiva = static_cast<TPolyLineData *>(Viiva->Part(0));
    // The parameters are fetched anew on each call, so the state read after a command, undo or
    // redo does not rest on an old pointer.
    auto viivaParam = [viiva] { return static_cast<TViivaParam *>(viiva->param_get()); };
    struct Tapaus {
        const char *nimi;
        TKuvio *k;
        QPoint p;
        // Fills the script with the answers for this row's dialog, before the command is
        // triggered.
        std::function<void(vl::TDialogiKasikirjoitus &)> vastaa;
        TundoKarttaTool laji;
        std::function<QString()> tila; // what the command changes, as text
    };
    // Each row gives the figure, its pixel, the answers, the undo kind expected and a reader of
    // the state. The same menu item serves all four rows; the kind of figure decides which dialog
    // opens.
    const Tapaus tapaukset[] = {
        {"point symbol", Piste, PisteP,
         [](vl::TDialogiKasikirjoitus &d) {
             d.vastaa([](QDialog &f) {
                 vl::Paina(f, "PisteButton45");
                 vl::Paina(f, "OKBtn");
             });
         },
         udPisteTyyppiEdit, [this] { return QString::number(Piste->Part(0)->type_get()); }},
        {"text", Teksti, TekstiP,
         [](vl::TDialogiKasikirjoitus &d) {
             d.vastaa([](QDialog &f) {
                 EXPECT_EQ(vl::Osa<QLineEdit>(f, "TextEdit")->text(), QStringLiteral("Oja"));
                 // The field opens with the old text in it, so it is emptied before the new text
                 // is typed.
                 vl::Osa<QLineEdit>(f, "TextEdit")->clear();
                 vl::Kirjoita(f, "TextEdit", QStringLiteral("Valtaoja"));
                 vl::Paina(f, "OKBtn");
             });
         },
         udTextEdit, [this] { return Teksti->Part(0)->text_get(); }},
        {"line style, width and a double line typed with a comma", Viiva, ViivaP,
         [](vl::TDialogiKasikirjoitus &d) {
             d.vastaa([](QDialog &f) {
                 // These two checks show that the dialog opens with the line's present values,
                 // before anything is changed.
                 EXPECT_EQ(vl::Osa<QLineEdit>(f, "Kaksoisviiva_leveys_edit")->text(), QStringLiteral("0.00"));
                 EXPECT_TRUE(vl::Osa<QRadioButton>(f, "Viiva_Radio0")->isChecked());
                 vl::Paina(f, "Viiva_Radio2");
                 vl::Paina(f, "Viiva_leveys1");
                 vl::Osa<QLineEdit>(f, "Kaksoisviiva_leveys_edit")->clear();
                 vl::Kirjoita(f, "Kaksoisviiva_leveys_edit", QStringLiteral("1,5"));
                 vl::Paina(f, "OKBtn");
             });
         },
         udViivaTyyppiEdit,
         [viiva, viivaParam] {
             // Joins the three values into one text, so one comparison covers them all: style 2,
             // width choice 1 and a double line typed as 1,5 give "2 1 1.5".
             return QStringLiteral("%1 %2 %3")
                 .arg(viiva->type_get())
                 .arg(viivaParam()->ViivaKoko)
                 .arg(double(viivaParam()->KaksoisviivaLeveys));
         }},
        {"hatch", Alue, AlueP,
         [](vl::TDialogiKasikirjoitus &d) {
             d.vastaa([](QDialog &f) {
                 // Six is the type SetUp gave the area, so the dialog must show the figure's own
                 // type and not a default.
                 EXPECT_TRUE(vl::Osa<QRadioButton>(f, "AluetyyppiRadio6")->isChecked());
                 vl::Paina(f, "AluetyyppiRadio3");
                 vl::Paina(f, "OKBtn");
             });
         },
         udAlueTyyppiEdit, [this] { return QString::number(Alue->Part(0)->type_get()); }},
    };
    // In the order of tapaukset; i steps through both lists together, so a new row needs its text
    // here at the same position.
    const QStringList uudet = {QStringLiteral("45"), QStringLiteral("Valtaoja"), QStringLiteral("2 1 1.5"),
                               QStringLiteral("3")};
    int i = 0;
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        g_UndoStack.Clear();
        // Figures of several rows share a layer, so the mark left by the row before has to be
        // cleared, or the check below would prove nothing.
        tasoOf(c.k)->Muutos = false;
        const QString vanha = c.tila();
        {
            // The block ends this script before the one for Cancel is made, so only one script
            // exists at a time.
            vl::TDialogiKasikirjoitus d;
            c.vastaa(d);
            komento(c.p, W->pmi_tyyppi_teksti);
            EXPECT_EQ(d.Naytetyt.size(), 1);
        }
        EXPECT_EQ(c.tila(), uudet[i]);
        EXPECT_TRUE(tasoOf(c.k)->Muutos);
        // An ASSERT, because the next line reads entry 0 and needs it to be there.
        ASSERT_EQ(g_UndoStack.Count(), 1);
        EXPECT_EQ(undoLaji(0), c.laji);
        g_UndoStack.Undo(1);
        EXPECT_EQ(c.tila(), vanha);
        g_UndoStack.Redo(1);
        EXPECT_EQ(c.tila(), uudet[i]);
        // Cancel changes nothing and submits nothing.
        g_UndoStack.Clear();
        {
            vl::TDialogiKasikirjoitus d;
            d.vastaa([](QDialog &f) { vl::Paina(f, "CancelBtn"); });
            komento(c.p, W->pmi_tyyppi_teksti);
        }
        // The redo above left the new value in place, so an unchanged state here means the new
        // text and not vanha.
        EXPECT_EQ(c.tila(), uudet[i]);
        EXPECT_EQ(g_UndoStack.Count(), 0);
        ++i;
    }
}

TEST_F(ValikkoTest, ColourFontAndSampleDeleteLeaveTheUndoStackAlone)
{
    // Cleared once for the whole test: the zero counts below then cover the colour, the font, the
    // deleted sample and both refused commands.
    g_UndoStack.Clear();
    {
        vl::TDialogiKasikirjoitus d;
        // The answer sets the colour through the reference and returns true, which stands for a
        // dialog that was accepted. The font answer below works in the same way.
        d.vari([](TColor &c) {
            c = 0x0000FF;
            return true;
        });
        komento(ViivaP, W->pmi_vari);
        // Naytetyt holds the names of the dialogs shown, so comparing the whole list also proves
        // that no other dialog came up.
        EXPECT_EQ(d.Naytetyt, QStringList{QStringLiteral("ColorDialog")});
    }
    EXPECT_EQ(Viiva->Part(0)->color_get(), TColor(0x0000FF));
    EXPECT_TRUE(Yleinen->Muutos);
    {
        vl::TDialogiKasikirjoitus d;
        d.fontti([](QFont &f) {
            f.setFamily(QStringLiteral("DejaVu Serif"));
            f.setPointSize(13);
            return true;
        });
        komento(NayteP, W->pmi_tekstin_fontti);
        EXPECT_EQ(d.Naytetyt, QStringList{QStringLiteral("FontDialog")});
    }
    // The font is read from the shared state and not from the figure clicked: the popup of one
    // sample point sets it there.
    EXPECT_EQ(g_State->VApalkki_Font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(g_State->VApalkki_Font.pointSize(), 13);
    Vilj->Muutos = false;
    komento(NayteP, W->pmi_poista_naytepiste);
    // Deleting sets the hide flag and leaves the object in its layer, which is why Nayte can still
    // be asked.
    EXPECT_TRUE(Nayte->GetHide());
    EXPECT_TRUE(Vilj->Muutos);
    EXPECT_EQ(g_UndoStack.Count(), 0);

    // A base parcel's area keeps its type and colour.
    MessageRecorder viestit;
    vl::TDialogiKasikirjoitus d;
    // Both items are enabled on a base parcel, as komento itself asserts. The refusal comes from
    // the command, one message each, with no dialog shown.
    komento(LohkoP, W->pmi_tyyppi_teksti);
    komento(LohkoP, W->pmi_vari);
    EXPECT_TRUE(d.Naytetyt.isEmpty());
    ASSERT_EQ(viestit.count(), 2);
    EXPECT_EQ(Lohko->Part(0)->type_get(), 999);
    EXPECT_FALSE(PL->Muutos);
    EXPECT_EQ(g_UndoStack.Count(), 0);
}

TEST_F(ValikkoTest, CoordinatesDialogShowsNorthingFirstAndMovesTheFigureByTheDelta)
{
    // The point lies at a real northing.
    auto *osa = static_cast<TPointData *>(Piste->Part(0));
    TKarttaState &ks = *g_State->KS;
    // The fixture's point has small coordinates, about 600 and 100. The view's corner is moved so
    // that the new point lies 600 units from it in both directions and can still be pressed.
    ks.WMinXYZ = XYZ_Type{3400000, 6650000 - 600, 0, 0};
    osa->point_set(XYZ_Type{3400600, 6650000, 0, 0});
    Piste->Reset_MinMaxXYZ();
    W->KarttaBox->Invalidate();
    flush();
    // PisteP belongs to the old view, so the pixel is asked from the map after the corner has
    // moved.
    const QPoint p = g_State->XYZ_to_XY(XYZ_Type{3400600, 6650000, 0, 0});
    // x and y are what is typed into XEdit and YEdit, while odotettuX and odotettuY are map
    // coordinates, so the pairs cross: "6650010,5" typed as x is expected back as Y 6650010.5.
    struct Tapaus {
        const char *nimi;
        QString x, y;
        long double odotettuX, odotettuY;
        bool siirtyy;
    };
    // The refused rows still give a valid, different easting, 3400610.00. If only the bad field
    // were skipped, X would move by 10 and the check would catch it.
    const Tapaus tapaukset[] = {
        {"zero northing changes nothing", QStringLiteral("0"), QStringLiteral("3400610.00"), 3400600, 6650000, false},
        {"not a number changes nothing", QStringLiteral("x"), QStringLiteral("3400610.00"), 3400600, 6650000, false},
        {"decimal comma", QStringLiteral("6650010,5"), QStringLiteral("3400620,25"), 3400620.25L, 6650010.5L, true},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        g_UndoStack.Clear();
        vl::TDialogiKasikirjoitus d;
        d.vastaa([&c](QDialog &f) {
            // The dialog must open with the starting coordinates in each row, so a row that moves
            // the point has to undo the move before another row could follow.
            EXPECT_EQ(vl::Osa<QLineEdit>(f, "XEdit")->text(), QStringLiteral("6650000.00"));
            EXPECT_EQ(vl::Osa<QLineEdit>(f, "YEdit")->text(), QStringLiteral("3400600.00"));
            EXPECT_EQ(vl::Osa<QLineEdit>(f, "ZEdit")->text(), QStringLiteral("0.00"));
            vl::Osa<QLineEdit>(f, "XEdit")->setText(c.x);
            vl::Osa<QLineEdit>(f, "YEdit")->setText(c.y);
            vl::Paina(f, "OKBtn");
        });
        komento(p, W->pmi_anna_koordinaatit);
        XYZ_Type nyt;
        osa->point_get(nyt);
        // Exact comparison is sound here, since fractions such as .25 and .5 have an exact binary
        // form.
        EXPECT_EQ(double(nyt.X), double(c.odotettuX));
        EXPECT_EQ(double(nyt.Y), double(c.odotettuY));
        // A refused entry must leave no undo step behind, so the expected count follows siirtyy.
        ASSERT_EQ(g_UndoStack.Count(), c.siirtyy ? 1 : 0);
        if (c.siirtyy) {
            EXPECT_EQ(undoLaji(0), udEdit);
            g_UndoStack.Undo(1);
            osa->point_get(nyt);
            EXPECT_EQ(double(nyt.X), 3400600.0);
            EXPECT_EQ(double(nyt.Y), 6650000.0);
        }
    }
}

TEST_F(ValikkoTest, DeleteCanBeUndoneAndTheMoveItemsHandTheFigureToTheirTool)
{
    g_UndoStack.Clear();
    komento(ViivaP, W->pmi_poista_kokonaan);
    EXPECT_TRUE(Viiva->GetHide());
    EXPECT_TRUE(Yleinen->Muutos);
    ASSERT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(undoLaji(0), udPoista);
    g_UndoStack.Undo(1);
    // Undo clears the hide flag on the same object, so Viiva can be used again by the rows below.
    EXPECT_FALSE(Viiva->GetHide());

    struct Tapaus {
        QPoint p;
        QAction *a;
        TDrawingToolList t;
        TKuvio *k;
    };
    // The items do not edit anything themselves. Even the one for deleting a vertex only selects
    // the tool that will do it, with the figure already in hand.
    const Tapaus tapaukset[] = {
        {ViivaP, W->pmi_siirra_kuvion_pistetta, dtOsaEdit, Viiva},
        {ViivaP, W->pmi_siirra_koko_kuviota, dtEdit, Viiva},
        {ViivaP, W->pmi_poista_piste, dtOsaPoista, Viiva},
        {NayteP, W->pmi_siirra_naytepistetta, dtEdit, Nayte},
        {NayteP, W->pmi_siirra_viljavuuspalkkeja, dtKuvaEdit, Nayte},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.a->objectName().toStdString());
        // Three rows in a row use Viiva, so a tool left from the row before could satisfy the
        // figure check by itself.
        g_Tools->SetTool(dtNone);
        komento(c.p, c.a);
        EXPECT_EQ(tyokalu(), c.t);
        // The tool already holds the figure that was right-pressed, so the user need not pick it a
        // second time.
        EXPECT_EQ(g_Tools->Current()->Kuvio(), c.k);
    }
    // The last row leaves a tool that holds a figure; it is put down before the fixture is taken
    // apart.
    g_Tools->SetTool(dtNone);
}

TEST_F(ValikkoTest, TypeAndColourButtonsAndMenuItemsRunTheCommandOnTheFigureClicked)
{
    // Row 2: the type button down, a press on the area; row 3: the colour item, a press on the line.
    muokkaa(0);
    g_UndoStack.Clear();
    {
        vl::TDialogiKasikirjoitus d;
        d.vastaa([](QDialog &f) {
            vl::Paina(f, "AluetyyppiRadio1");
            vl::Paina(f, "OKBtn");
        });
        // The button only arms the command. It runs on the figure hit by the next click, and the
        // dialog opens inside that click.
        W->TiedotTyyppiButton->setChecked(true);
        klikkaa(AlueP);
        EXPECT_EQ(d.Naytetyt, QStringList{QStringLiteral("Tvl_aluetyyppi_valintaform")});
    }
    EXPECT_EQ(Alue->Part(0)->type_get(), 1);
    EXPECT_EQ(g_UndoStack.Count(), 1);
    // Lets go of the type button, so that the next click belongs to the colour command alone.
    W->ResetToolButton();
    {
        vl::TDialogiKasikirjoitus d;
        d.vari([](TColor &c) {
            c = 0x00FF00;
            return true;
        });
        W->mmi_vari->trigger();
        klikkaa(ViivaP);
        EXPECT_EQ(d.Naytetyt, QStringList{QStringLiteral("ColorDialog")});
    }
    EXPECT_EQ(Viiva->Part(0)->color_get(), TColor(0x00FF00));
    // The menu item arms the colour command for a single figure: after the click the flag is down
    // again.
    EXPECT_FALSE(W->menu_cmd_Vari);
}

TEST_F(ValikkoTest, InfoPagesShowTheFigureAndTheirEditsMarkItsLayer)
{
    // Checked anew before each click in this test, so the click asks for the information page
    // whatever the previous one left behind.
    W->ominaisuudet_kuvion_tiedot_Button->setChecked(true);
    klikkaa(PisteP);
    EXPECT_EQ(W->NaytaDataInfo->currentWidget(), W->PisteData);
    EXPECT_EQ(W->PisteX->text(), QStringLiteral("100.00")); // the northing first
    EXPECT_EQ(W->PisteY->text(), QStringLiteral("600.00"));
    Yleinen->Muutos = false;
    // The description reaches the figure as it is typed; no OK or leaving of the field is needed.
    QTest::keyClicks(W->PisteSelite, QStringLiteral("Kaivo"));
    EXPECT_EQ(Piste->KuvioTunnus, QStringLiteral("Kaivo"));
    EXPECT_TRUE(Yleinen->Muutos);
    // Cleared between the two edits, so that the typing and the check box must each mark the
    // layer.
    Yleinen->Muutos = false;
    flush();
    // Taken after the typing and a flush, so the difference found below comes from the check box.
    const QImage ennen = kuva();
    W->PisteData_SeliteNaytolle->click();
    EXPECT_TRUE(Piste->seliteNaytolle_get());
    EXPECT_TRUE(Yleinen->Muutos);
    flush();
    EXPECT_NE(kuva(), ennen); // the description is drawn beside the point
    // Written and read again, the layer keeps both.
    {
        // The round trip goes through bytes in memory into a separate layer. Its point is a new
        // object, so it is looked for by kind and not by the pointer Piste.
        TTaso luettu;
        ASSERT_TRUE(luettu.LueTasoTiedosto(Yleinen->TasoTiedostoBytes()));
        bool loytyi = false;
        for (const auto &k : luettu.Kuviot)
            if (k->KuvioTyyppi == QStringLiteral("PISTE")) {
                loytyi = true;
                EXPECT_EQ(k->KuvioTunnus, QStringLiteral("Kaivo"));
                EXPECT_TRUE(k->seliteNaytolle_get());
            }
        // If the layer came back without a point, the checks in the loop would never run; this
        // line makes that a failure.
        EXPECT_TRUE(loytyi);
    }

    W->ominaisuudet_kuvion_tiedot_Button->setChecked(true);
    klikkaa(ViivaP);
    EXPECT_EQ(W->NaytaDataInfo->currentWidget(), W->ViivaData);
    Yleinen->Muutos = false;
    QTest::keyClicks(W->ViivaSelite, QStringLiteral("Tie"));
    W->ViivaData_SeliteNaytolle->click();
    EXPECT_EQ(Viiva->KuvioTunnus, QStringLiteral("Tie"));
    EXPECT_TRUE(Viiva->seliteNaytolle_get());
    EXPECT_TRUE(Yleinen->Muutos);

    // The growth-parcel page with the buffer-strip rows.
    auto *a = static_cast<TAreaData *>(Kasvu->Part(0));
    struct Tapaus {
        long double ala, pituus;
        const char *alaTeksti, *pituusTeksti;
    };
    // The limit of 1000 itself is still shown in square metres. Just above it hectares take over:
    // 1000.5 / 10000 = 0.10005, shown as "0.10 ha", and 25000 gives "2.50 ha".
    const Tapaus tapaukset[] = {
        {1000, 12.3L, "1000 m^2", "12.30 m"},
        {1000.5L, 0, "0.10 ha", "0.00 m"},
        {25000, 250, "2.50 ha", "250.00 m"},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.alaTeksti);
        // The buffer-strip values are written straight into the area, so the button and the click
        // must follow to fill the page again.
        a->SK_ala = c.ala;
        a->SK_pituus = c.pituus;
        W->ominaisuudet_kuvion_tiedot_Button->setChecked(true);
        klikkaa(KasvuP);
        EXPECT_EQ(W->NaytaDataInfo->currentWidget(), W->KasvuData);
        EXPECT_EQ(W->PA_txt->text(), PA_teksti(a->GetAla()));
        EXPECT_EQ(W->SK_ala->text(), QString::fromUtf8(c.alaTeksti));
        EXPECT_EQ(W->SK_pituus->text(), QString::fromUtf8(c.pituusTeksti));
    }
}

TEST_F(ValikkoTest, HelpAboutAndTheWindowsOfOtherModules)
{
    // Help: the file of the language, the narrow bar's button always the Finnish one.
    QList<QUrl> avatut;
    // Records the address instead of opening anything, and returns true as if the file had opened.
    OhjeenAvaaja = [&avatut](const QUrl &u) {
        avatut << u;
        return true;
    };
    MessageRecorder viestit;
    W->mmi_ohje2->trigger();
    ASSERT_EQ(viestit.count(), 1); // no help file yet: the user is told which one
    EXPECT_TRUE(viestit.last().Msg.contains(QStringLiteral("velmora.chm"))) << viestit.last().Msg.toStdString();
    // Opening for writing creates the file, and empty ones will do, since the opener above never
    // reads them.
    for (const char *n : {"velmora.chm", "velmora_sve.chm"}) {
        QFile f(Kansio + QLatin1Char('/') + QLatin1String(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Kieli_Suomi = false;
    Kieli_Ruotsi = true;
    W->mmi_ohje2->trigger();
    W->OhjeetButton->click();
    // Order matters: the menu item ran first and follows the language, the button second and keeps
    // to the Finnish file. ASSERT guards the indexing below.
    ASSERT_EQ(avatut.size(), 2);
    EXPECT_TRUE(avatut[0].toLocalFile().endsWith(QStringLiteral("/velmora_sve.chm")));
    EXPECT_TRUE(avatut[1].toLocalFile().endsWith(QStringLiteral("/velmora.chm")));
    EXPECT_EQ(viestit.count(), 1);
    // Now the file exists but the opener fails. That has its own message, in Swedish because the
    // language flags still say so.
    OhjeenAvaaja = [](const QUrl &) { return false; };
    W->OhjeetButton->click();
    ASSERT_EQ(viestit.count(), 2);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Hjälpfilen kunde inte öppnas")));

    // The about box, with its labels filled.
    {
        vl::TDialogiKasikirjoitus d;
        d.vastaa([](QDialog &f) {
            // Only the flags were switched in this test, not the window's captions, so the dialog
            // must take its language when it is shown.
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Info om programmet"));
            EXPECT_EQ(vl::Osa<QLabel>(f, "ProductName")->text(), QStringLiteral("Velmora Pro"));
            EXPECT_EQ(vl::Osa<QLabel>(f, "Version")->text(), QStringLiteral("Version 2025.1"));
            EXPECT_FALSE(vl::Osa<QLabel>(f, "UserText")->text().isEmpty());
            EXPECT_EQ(vl::Osa<QLabel>(f, "CompanyText")->text(), QStringLiteral("..."));
            vl::Paina(f, "OKButton");
        });
        W->mmi_tietoja_ohjelmasta->trigger();
        EXPECT_EQ(d.Naytetyt, QStringList{QStringLiteral("TAboutBox")});
    }

    // The overview and the settings dialog are the window's own now: no "not available".
    viestit.clear();
    {
        // No answer is scripted, because the test only needs to know that the dialog was shown.
        vl::TDialogiKasikirjoitus d;
        W->mmi_ohjelman_asetukset->trigger();
        EXPECT_EQ(d.Naytetyt, QStringList{QStringLiteral("vl_asetus_form")});
    }
    const bool ennen = W->mmi_kokokartta_naytolla->isChecked();
    W->mmi_kokokartta_naytolla->trigger();
    EXPECT_NE(W->mmi_kokokartta_naytolla->isChecked(), ennen);
    EXPECT_EQ(viestit.count(), 0);
}

TEST_F(ValikkoTest, LanguageChosenInTheSettingsAppliesAtOnce)
{
    // The settings dialog stands in for the real one: OK with the other language.
    QList<int> sivut;
    bool ok = true;
    IkkunaKomennot.AsetusDialogi = [&](int sivu) {
        sivut << sivu;
        if (ok) {
            Kieli_Suomi = !Kieli_Suomi;
            Kieli_Ruotsi = !Kieli_Suomi;
        }
        return ok;
    };
    Kieli_Suomi = true;
    Kieli_Ruotsi = Kieli_Muu = false;
    // The flags and the captions are brought to Finnish together, so the change checked after the
    // trigger comes from the settings command.
    Tekstit_Suomeksi(*W);
    EXPECT_EQ(W->pmi_tekstin_fontti->text(), QStringLiteral("Tekstin fontti"));
    W->mmi_ohjelman_asetukset->trigger();
    EXPECT_EQ(W->pmi_tekstin_fontti->text(), QStringLiteral("Text fonter"));
    EXPECT_EQ(W->mmi_tietoja_ohjelmasta->text(), QStringLiteral("Info om &Programmet"));
    EXPECT_EQ(W->windowTitle(), QStringLiteral("VELMORA PRO  version 2025.1"));
    // The choosers and the coordinates dialog follow when they are shown.
    {
        vl::TDialogiKasikirjoitus d;
        d.vastaa([](QDialog &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Linjetyp"));
            EXPECT_EQ(vl::Osa<QRadioButton>(f, "Viiva_leveys2")->text(), QStringLiteral("3 punkter"));
            vl::Paina(f, "CancelBtn");
        });
        komento(ViivaP, W->pmi_tyyppi_teksti);
    }
    W->mmi_velmora_asetukset->trigger();
    EXPECT_EQ(W->pmi_tekstin_fontti->text(), QStringLiteral("Tekstin fontti"));
    EXPECT_EQ(W->windowTitle(), QStringLiteral("VELMORA PRO  versio 2025.1"));
    // Buttons that share a command keep their own hints when the command runs.
    const QString vihje = W->KokoKarttaButton->toolTip();
    const QString vihje2 = W->EdellinenNakymaButton2->toolTip();
    // Two empty hints would be equal as well, and the check below would then prove nothing.
    ASSERT_FALSE(vihje.isEmpty());
    W->KokoKarttaButton->click();
    W->KokoKarttaButton2->click();
    W->EdellinenNakymaButton2->click();
    W->ZoomPlusButton->click();
    W->ResetToolButton();
    EXPECT_EQ(W->KokoKarttaButton->toolTip(), vihje);
    EXPECT_EQ(W->EdellinenNakymaButton2->toolTip(), vihje2);
    // Cancel keeps the captions.
    ok = false;
    W->mmi_ohjelman_asetukset->trigger();
    EXPECT_EQ(W->pmi_tekstin_fontti->text(), QStringLiteral("Tekstin fontti"));
    // The cancelled opening is counted too, and all three asked for the same page.
    EXPECT_EQ(sivut, QList<int>({AsetusSivu_Perus, AsetusSivu_Perus, AsetusSivu_Perus}));
}

// Choosers on their own.
TEST_F(ValikkoTest, PointChooserKeepsAtMostOneButtonDownAndReadsItsTag)
{
    ASSERT_NE(vl_Piste_ValintaForm, nullptr);
    Tvl_Piste_ValintaForm &f = *vl_Piste_ValintaForm;
    ASSERT_EQ(f.Napit.size(), 40);
    // The tags run without a gap from 32 to 71, which makes the 40 buttons. They fill the grid by
    // columns of eight, with rows and columns counted from 0.
    EXPECT_EQ(Tvl_Piste_ValintaForm::Tag(f.Napit.first()), 32);
    EXPECT_EQ(Tvl_Piste_ValintaForm::Tag(f.Napit.last()), 71);
    // Column 2, row 3 of the grid carries 32 + 8 * 2 + 3.
    EXPECT_EQ(f.findChild<QToolButton *>(QStringLiteral("PisteButton51"))->property("Tag").toInt(), 51);
    f.SetTyyppi(40);
    f.SetTyyppi(1); // no such button: the buttons stay
    // Counted over all the buttons, since looking at button 40 alone would miss a second one left
    // down.
    int alhaalla = 0;
    for (QToolButton *b : f.Napit)
        alhaalla += b->isChecked() ? 1 : 0;
    EXPECT_EQ(alhaalla, 1);
    EXPECT_TRUE(f.findChild<QToolButton *>(QStringLiteral("PisteButton40"))->isChecked());
    // A click on the button that is down releases it, which a strictly exclusive group would not
    // allow.
    f.findChild<QToolButton *>(QStringLiteral("PisteButton40"))->click(); // released: none down
    vl::TDialogiKasikirjoitus d;
    d.vastaa([](QDialog &g) { vl::Paina(g, "OKBtn"); });
    vl::NaytaDialogi(f);
    EXPECT_TRUE(f.YN_OK);
    // With no button down, OK still succeeds and gives 0. The command has to read that as no
    // choice.
    EXPECT_EQ(f.PisteType, 0);
}

} // namespace

namespace {

// A PDF file is always a printer: with no printer of the system the print window still opens.
TEST_F(ValikkoTest, PrintOpensTheWindowWithoutASystemPrinter)
{
    ResetTulostusSaumat();
    QStringList naytetyt;
    // Stands in for showing the print window: it notes the name and answers Rejected, so the
    // window closes as if cancelled.
    TulostusSaumat().Nayta = [&naytetyt](QDialog &d) {
        naytetyt << d.objectName();
        return int(QDialog::Rejected);
    };
    MessageRecorder viestit;
    W->mmi_tulosta->trigger();
    ResetTulostusSaumat();
    EXPECT_EQ(viestit.count(), 0);
    ASSERT_EQ(naytetyt.size(), 1);
    EXPECT_NE(vl_printForm, nullptr);
}

} // namespace

namespace {

// The "&Näytä" items and the panel buttons act the same in both languages; their captions are
// the language's.
TEST_F(ValikkoTest, ViewMenuAndPanelButtonsInBothLanguages)
{
    // The saved sizes that the panels must come back to when they are shown again below.
    Asetus_Vasenreunaleveys = 210;
    Asetus_Karttakorkeus = 70;
    Asetus_Tasokorkeus = 110;
    struct Kieli {
        bool suomi;
        const char *tilarivi, *laaja;
    };
    for (const Kieli &k : {Kieli{true, "&Tilarivi", "&Laaja painikevalikko"},
                           Kieli{false, "&Statusdata på Skärmen", "S&tor Knappmeny"}}) {
        SCOPED_TRACE(k.suomi ? "fi" : "sv");
        Kieli_Suomi = k.suomi;
        Kieli_Ruotsi = !k.suomi;
        if (k.suomi)
            Tekstit_Suomeksi(*W);
        else
            Tekstit_Ruotsiksi(*W);
        EXPECT_EQ(W->mmi_tilarivi->text(), QString::fromUtf8(k.tilarivi));
        EXPECT_EQ(W->mmi_laajapainikevalikko->text(), QString::fromUtf8(k.laaja));

        // The panel and its item are put in the same state first. setChecked does not send
        // triggered, so the command runs only at the trigger below, which also flips the check
        // mark.
        W->StatusPanel->hide();
        W->mmi_tilarivi->setChecked(false);
        W->mmi_tilarivi->trigger();
        EXPECT_TRUE(W->mmi_tilarivi->isChecked());
        // isHidden looks at the widget's own flag, so the result does not depend on whether its
        // parents are on the screen.
        EXPECT_FALSE(W->StatusPanel->isHidden());
        W->mmi_tilarivi->trigger();
        EXPECT_TRUE(W->StatusPanel->isHidden());

        W->Aseta_Painikevalikko(true);
        // A measurement left in the status bar, to show that switching the button panel clears it.
        W->Status_Mitta->setText(QStringLiteral("12 m"));
        W->mmi_laajapainikevalikko->trigger();
        EXPECT_TRUE(W->Speed_Panel->isHidden());
        EXPECT_FALSE(W->Suppea_panel->isHidden());
        EXPECT_TRUE(W->Status_Mitta->text().isEmpty());
        W->mmi_laajapainikevalikko->trigger();
        EXPECT_FALSE(W->Speed_Panel->isHidden());

        // Starts as checked, so the first trigger unchecks the item and folds the side panel to
        // width 0. The second brings back the saved 210 and the splitter's 8.
        W->mmi_kartta_ja_tasoikkunat->setChecked(true);
        W->mmi_kartta_ja_tasoikkunat->trigger();
        EXPECT_EQ(W->Param_Panel->width(), 0);
        EXPECT_EQ(W->Param_Splitter->Koko(), 0);
        W->mmi_kartta_ja_tasoikkunat->trigger();
        EXPECT_EQ(W->Param_Panel->width(), 210);
        EXPECT_EQ(W->Param_Splitter->Koko(), 8);

        W->Aseta_Vierityspalkit(false);
        W->mmi_kartan_vierityspalkit->trigger();
        EXPECT_FALSE(W->VaakaScrollBar->isHidden());
        EXPECT_FALSE(W->PystyScrollBar->isHidden());
        // The stored reference must equal the bar's value as soon as the bar appears, so that the
        // two start in step.
        EXPECT_EQ(W->VaakaScrollRef, W->VaakaScrollBar->value());
        W->mmi_kartan_vierityspalkit->trigger();
        EXPECT_TRUE(W->VaakaScrollBar->isHidden());

        // Heights of 60 and 120 differ on purpose from the saved 70 and 110. What returns after
        // off and on is then seen to be the saved sizes, not the last ones.
        W->Aseta_Kartat_Tasot(60, 120);
        W->Kartat_Tasot_off_Button->click();
        EXPECT_EQ(W->Param1_Panel->height(), 0);
        EXPECT_EQ(W->Param2_Panel->height(), 0);
        EXPECT_EQ(W->Param1_Splitter->Koko(), 0);
        EXPECT_TRUE(W->Kartat_Tasot_off_Button->isHidden());
        W->Kartat_Tasot_on_Button->click();
        EXPECT_EQ(W->Param1_Panel->height(), 70);
        EXPECT_EQ(W->Param2_Panel->height(), 110);
        EXPECT_EQ(W->Param2_Splitter->Koko(), 8);
        EXPECT_TRUE(W->Kartat_Tasot_on_Button->isHidden());

        // Checked in each language, because setting new captions must not lose the shortcut.
        EXPECT_EQ(W->mmi_tulosta->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

        // The sibling-data panel gives its choice box the room its settings button leaves.
        W->combotausta->resize(300, 30);
        QResizeEvent koko(QSize(300, 30), QSize()); // a hidden panel gets its event when shown
        // sendEvent delivers the event before it returns, so the new width can be read on the next
        // line.
        QApplication::sendEvent(W->combotausta, &koko);
        // The box takes what is left after the button and a gap of 2: with a button 30 wide it
        // would be 300 - 30 - 2 = 268.
        EXPECT_EQ(W->ComboLinkki->width(), 300 - W->ButtonLinkkiAsetukset->width() - 2);
    }
}

} // namespace
