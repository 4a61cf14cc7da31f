/*
 * Brings the program's process-wide state back to its start values and hands out temporary
 * folders. Environment::SetUp() builds the model before the first test and then resets; fixtures
 * derived from GlobalsTest reset again before each of their tests. A plain TEST gets no reset of
 * its own, so it sees what earlier tests left behind. Hooks and installed windows are reset along
 * with the settings, since they may point at objects of a test that has ended.
 */
#include "support/vl_testenv.h"

#include "model/vl_alustus.h"

#include "model/vl_asetukset.h"
#include "ui/dialogs/vl_startup.h"
#include "model/vl_global.h"
#include "model/vl_stream.h"
#include "model/vl_taso.h"
#include "platform/vl_keyboard.h"
#include "model/vl_hooks.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_viestit.h"
#include "model/vl_Undo.h"
#include "model/vl_undo_kartta.h"
#include "ui/window/mainfrm.h"
#include "ui/view/vl_kartta.h"
#include "platform/vl_tiedostodlg.h"
#include "platform/vl_dde.h"
#include "link/vl_DDElinkkiFrm.h"
#include "link/vl_tike_xml.h"
#include "link/vl_wfs.h"
#include "exchange/vl_shape.h"
#include "ui/window/mainfrm_kartat.h"
#include "ui/window/mainfrm_komennot.h"
#include "ui/window/vl_linkki_ikkuna.h"
#include "ui/tools/vl_karttapaaikkuna.h"
#include "ui/tools/vl_muokkaustyokalut.h"
#include "ui/tools/vl_piirtotyokalut.h"
#include "exchange/vl_vunoFrm.h"
#include "exchange/vl_wms.h"
#include "exchange/vl_wms_tunnus.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace vl_test {

void resetGlobals()
{
    g_UndoStack.Clear();
    InstallUndoTasot(nullptr);
    InstallSRtiedotNaytto(nullptr);
    YN_SuunTot_Undo = false;
    InstallTasoYlos(nullptr);
    YN_Tulostus = false;
    YN_Esikatselu = false;
    YN_Varit = true;
    YN_KokoKartta_Piirto = false;
    YN_Muokkaustaso_Piirto = false;
    YN_uudempi_kartta = false;
    YN_uudempi_taso = false;
    YN_Metsamoodi = false;
    YN_Peltomoodi = true;
    YN_PAP_Naytto = false;
    YN_Kuva_Siirto = false;
    Viivaleveys = 1;
    Viivaleveys2 = 1;
    SetKieli(TKieli::Suomi);
    SetStreamFailureQuestion(nullptr);
    SetStreamEndProgram(nullptr);
    Piirretyt_Janat_Lkm = 0;
    Suojakaista_Vari = 0x14CBEB;
    vl::setScrollLock(false);
    vl::clearEventModifiers();
    ResetHookDefaults();
    g_ViljKuva = nullptr;
    InstallAlueIkkuna(nullptr);
    KL_SK_ala = KL_SK_pituus = KL_Ala = 0;
    Tulostus_Suojakaista = false;
    InstallPKLIkkuna(nullptr);
    InstallMessageHooks();
    Asetus_Naytonohjainlaatu = 0;
    ResetAsetukset();
    // The program folder is emptied here, so a test with its own settings file must set its folder
    // after the reset, not before.
    AsetaOhjelmaKansio(QString());
    VL4_Komentorivi.clear();
    KarttaToiminnot = TKarttaToiminnot();
    Muodostettu_Alue.clear();
    Muodostettu_Alue_Lkm = 0;
    TAsetaEtaisyysTool::Matka.clear();
    vl::ResetBeepCount();
    InstallKarttaTasot(nullptr);
    vl::SetTiedostoDlgVastaaja({});
    YN_Tike_XML_1_0 = YN_Tike_XML_1_1 = YN_Tike_XML_1_2 = false;
    WFS_Karttatilanne = QLatin1Char('2');
    InstallLinkinPaaikkuna(nullptr);
    InstallKarttaPaaikkuna(nullptr);
    AsetaTestiIkkuna(nullptr);
    vl::AsetaDdeKansio(QString());
    ResetShapeAsetukset();
    TasojenHallinta = nullptr;
    IkkunaKomennot = {};
    OhjeenAvaaja = nullptr;
    KuvatasonOminaisuudet = nullptr;
    PL_Tunnus_Piste = XYZ_Type{};
    YN_WMS_Capabilities = false;
    vl::ResetWmsTunnus();
    ResetVunoAsetukset();
}

void Environment::SetUp()
{
    // The model is built first, so that the reset has the last word on the values both of them
    // touch.
    AlustaMalli();
    resetGlobals();
}

QString tempDir()
{
    // A QTemporaryDir deletes its folder when destroyed. The static list keeps each one alive
    // until the process ends; a local object would return the path of a folder already gone.
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    return dirs.back()->path();
}

} // namespace vl_test
