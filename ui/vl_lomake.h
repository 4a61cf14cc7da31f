#pragma once
// The modal run of a designed dialog: a responder set for the dialog's class gets the dialog
// instead of its modal run and presses its buttons; otherwise the dialog runs through the one
// dialog seam (ui/vl_dialogisauma.h), which a test script may answer and which gives Cancel on
// a platform that cannot show windows.
#include "ui/vl_dialogisauma.h"

#include <QDialog>

#include <functional>

template <class Lomake>
class TLomakeVastaaja {
public:
    using Vastaaja = std::function<void(Lomake &)>;
    static Vastaaja Aseta(Vastaaja v) // returns the one it replaces
    {
        Vastaaja vanha = std::move(nykyinen());
        nykyinen() = std::move(v);
        return vanha;
    }
    // True when the dialog was accepted.
    static bool Aja(Lomake &d, const char *kuvaus)
    {
        (void)kuvaus;
        if (nykyinen()) {
            nykyinen()(d);
            return d.result() == QDialog::Accepted;
        }
        return vl::NaytaDialogi(d) == QDialog::Accepted;
    }

private:
    static Vastaaja &nykyinen()
    {
        static Vastaaja v;
        return v;
    }
};
