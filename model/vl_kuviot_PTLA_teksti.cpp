// The text part.
#include "model/vl_kuviot_PTLA.h"

#include "model/vl_kuviot_PTLA_apu.h"

#include <algorithm>

using namespace vl_ptla;

namespace {

// Each font style bit with its stored flag.
struct TTyyliLippu {
    uint8_t tyyli;
    int32_t lippu;
};
// The stored flags sit four bits apart and are kept separate from the style bits of TFont, so the
// file format does not depend on how those bits are numbered.
constexpr TTyyliLippu kTyyliLiput[] = {
    {fsBold, 0x1}, {fsItalic, 0x10}, {fsUnderline, 0x100}, {fsStrikeOut, 0x1000}};

} // namespace

TTextData::TTextData(TKuvio *owner) : TCData(owner)
{
    Font.Name = QStringLiteral("System");
    Font.Size = 10;
}

// Collects the flag of each style bit that is set: bold with italic gives 0x1 | 0x10 = 0x11, and a
// plain font gives 0.
int32_t TTextData::TyyliLiput(uint8_t style)
{
    int32_t f = 0;
    for (const TTyyliLippu &t : kTyyliLiput)
        if (style & t.tyyli)
            f |= t.lippu;
    return f;
}

// Reverse of TyyliLiput. Flags outside the table are dropped, so they do not survive a read
// followed by a write.
uint8_t TTextData::TyyliLipuista(int32_t flags)
{
    uint8_t s = 0;
    for (const TTyyliLippu &t : kTyyliLiput)
        if (flags & t.lippu)
            s |= t.tyyli;
    return s;
}

void TTextData::WriteData(TStreamWriter &w) const
{
    w.WriteInteger(0); // spare values
    w.WriteInteger(0);
    w.WriteText(Text);
    w.WriteInteger(int32_t(Font.Color));
    w.WriteInteger(Font.Size);
    w.WriteInteger(TyyliLiput(Font.Style));
    w.WriteText(Font.Name);
    KirjoitaXY(w, XYZ1);
    KirjoitaXY(w, XYZ2);
    KirjoitaXY(w, XYZ3);
    w.WriteFloat(Kulma);
}

void TTextData::ReadData(TStreamReader &r)
{
    // The payload is read into locals in exactly the order WriteData writes it, and the fields are
    // assigned only after the last read. A read that throws therefore leaves the part as it was.
    const int32_t p1 = r.ReadInteger();
    const int32_t p2 = r.ReadInteger();
    const QString teksti = r.ReadText();
    TFont f;
    f.Color = TColor(r.ReadInteger());
    f.Size = r.ReadInteger();
    f.Style = TyyliLipuista(r.ReadInteger());
    f.Name = r.ReadText();
    XYZ_Type a, b, c;
    LueXY(r, a);
    LueXY(r, b);
    LueXY(r, c);
    const long double kulma = r.ReadFloat();
    PPP_1 = p1;
    PPP_2 = p2;
    Text = teksti;
    Font = f;
    XYZ1 = a;
    XYZ2 = b;
    XYZ3 = c;
    Kulma = kulma;
}

void TTextData::Draw(TCanvas &C)
{
    C.SetBkMode(bkTransparent);
    const QPoint A = Pikseli(XYZ1);
    const TFont vanha = C.Font;
    C.Font = Font;
    // K serves as the line pitch and L, below, as the widest line. Osuiko uses both along with
    // rivi_count, so the hit box follows the text as last drawn.
    K = C.TextHeight(Text);
    // The character '<' separates lines. An empty text still splits into one empty line, so
    // rivi_count is at least 1.
    const QStringList rivit = Text.split(QLatin1Char('<'));
    L = 0;
    for (const QString &s : rivit)
        L = std::max(L, C.TextWidth(s));
    rivi_count = int32_t(rivit.size());
    if (!YN_KokoKartta_Piirto) {
        if (C.Pen.Mode == pmNotXor) {
            // The first line sits above the anchor and the rest go downwards. With K = 12 and
            // three lines the frame runs from A.y - 12 to A.y + 24, three pitches high.
            const int x1 = A.x() + 5, y1 = A.y() - K;
            const int x2 = A.x() + L + 5, y2 = A.y() + (rivi_count - 1) * K;
            const QPoint kehys[] = {QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2), QPoint(x1, y1)};
            C.Polyline(kehys);
        } else {
            for (int i = 0; i < rivit.size(); ++i)
                C.TextOut(A.x() + 5, A.y() + (i - 1) * K, rivit[i]);
        }
    }
    C.Font = vanha;
}

void TTextData::DrawNelio(TCanvas &C)
{
    Nelio(C, Pikseli(XYZ1), 4);
}

TOsuiko TTextData::Osuiko(QPoint P, XYZ_Type &AXYZ)
{
    const QPoint A = Pikseli(XYZ1);
    // Same box as the frame in Draw, with its edges excluded.
    const bool laatikossa = A.x() + 5 < P.x() && P.x() < A.x() + L + 5 && A.y() - K < P.y()
                            && P.y() < A.y() + (rivi_count - 1) * K;
    if (!Lahella(P, A) && !laatikossa)
        return osui_Ohi;
    AXYZ = XYZ1;
    return osui_Pisteeseen;
}

void TTextData::SetMinXYZ(bool YNLisaa, const XYZ_Type &Min)
{
    const long double s = YNLisaa ? 1 : -1;
    XYZ1.X += s * Min.X;
    XYZ1.Y += s * Min.Y;
}

void TTextData::GetMinMaxXYZ()
{
    if (Owner())
        Owner()->SetXYZ(XYZ1);
}

bool TTextData::font_set(const TFont &afont)
{
    OwnerMuutos();
    // The colour is left alone here; color_set changes it.
    Font.Name = afont.Name;
    Font.Size = afont.Size;
    Font.Style = afont.Style;
    return true;
}

bool TTextData::text_set(const QString &atext)
{
    Text = atext;
    return true;
}

bool TTextData::color_set(TColor acolor)
{
    Font.Color = acolor;
    return true;
}

bool TTextData::move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new)
{
    XYZ1.X += XYZ_new.X - XYZ_old.X;
    XYZ1.Y += XYZ_new.Y - XYZ_old.Y;
    return true;
}

bool TTextData::point_del()
{
    OwnerMuutos();
    return false;
}

bool TTextData::point_set(const XYZ_Type &XYZ)
{
    XYZ1 = XYZ;
    return true;
}
