#pragma once
// The modal run of a designed dialog, with the seam tests answer through: a responder set for
// the dialog's class gets the dialog instead of its modal run and presses its buttons. Without
// a responder, on a platform that cannot show windows (offscreen, minimal), the answer is
// Cancel and a line is logged.
#include <QDebug>
#include <QDialog>
#include <QGuiApplication>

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
        if (nykyinen()) {
            nykyinen()(d);
        } else {
            const QString alusta = QGuiApplication::platformName();
            if (alusta == QLatin1String("offscreen") || alusta == QLatin1String("minimal")) {
                qInfo().noquote() << kuvaus << "not shown";
                return false;
            }
            d.exec();
        }
        return d.result() == QDialog::Accepted;
    }

private:
    static Vastaaja &nykyinen()
    {
        static Vastaaja v;
        return v;
    }
};
