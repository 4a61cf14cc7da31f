/*
 * Builds fresh program state for a test and publishes it through g_State and g_Tasot, with one
 * general layer that is visible and chosen for editing. A responder answers file dialogs: it
 * records the request in dialogit and returns valinta as it stands at that moment, so a test sets
 * valinta before running a command. TearDown removes the responder, which captures this, and
 * clears the globals before the members they point to are destroyed.
 */
#pragma once
// A map with one edit layer of a chosen kind, the recording message dialog, file dialog and
// main window, for the GPS and GPX imports and the export.
#include "model/vl_asetukset.h"
#include "model/vl_kuviot.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "platform/vl_tiedostodlg.h"
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vl_test {

class GpsKarttaTest : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        kansio = tempDir();
        state = std::make_unique<TState>();
        g_State = state.get();
        state->Tila_DIR = kansio;
        tasot = std::make_unique<TTasot>();
        g_Tasot = tasot.get();
        taso = tasot->AddTaso(std::make_unique<TTaso>());
        taso->Data.Tyyppi = Taso_Yleinen;
        taso->Data.Nimi = QStringLiteral("Pellot");
        taso->Status = 1;
        taso->Status2 = 1;
        vl::SetTiedostoDlgVastaaja([this](const vl::TTiedostoDlgKutsu &k) {
            dialogit.push_back(k);
            return valinta;
        });
    }
    void TearDown() override
    {
        vl::SetTiedostoDlgVastaaja({});
        g_Tasot = nullptr;
        g_State = nullptr;
    }

    QString kirjoita(const QString &nimi, const QByteArray &b)
    {
        const QString tied = kansio + QLatin1Char('/') + nimi;
        QFile f(tied);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        // The file is flushed and closed when f goes out of scope, so a caller can read the
        // returned path at once.
        return tied;
    }

    // The layer's figures of one kind, in order.
    std::vector<TKuvio *> kuviot(const char *laji) const
    {
        // The layer keeps ownership; these pointers dangle as soon as taso->Kuviot is cleared.
        std::vector<TKuvio *> v;
        for (const auto &k : taso->Kuviot)
            if (k->kuvioTyyppi_get() == QLatin1String(laji))
                v.push_back(k.get());
        return v;
    }

    QString kansio, valinta;
    std::unique_ptr<TState> state;
    std::unique_ptr<TTasot> tasot;
    TTaso *taso = nullptr;
    MessageRecorder viestit;
    FakeKarttaIkkuna ikkuna;
    std::vector<vl::TTiedostoDlgKutsu> dialogit;
};

} // namespace vl_test
