// Component-stream reader: any bytes end in objects read or an EStreamError, never a crash,
// a hang or an allocation beyond the input. The first object goes into a view state, as in a map
// file; the rest into generic objects that read any run of typed values and accept children.
#include "model/vl_state.h"
#include "model/vl_stream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

void readValues(TStreamReader &r, int depth)
{
    while (!r.EndOfList()) {
        switch (r.NextValue()) {
        case vaList:
            if (depth > 4)
                throw EStreamError::InvalidValue();
            r.ReadListBegin();
            readValues(r, depth + 1);
            r.ReadListEnd();
            break;
        case vaInt8:
        case vaInt16:
        case vaInt32:
            r.ReadInteger();
            break;
        case vaExtended:
        case vaDouble:
        case vaInt64:
            r.ReadFloat();
            break;
        case vaFalse:
        case vaTrue:
            r.ReadBoolean();
            break;
        case vaString:
        case vaLString:
        case vaWString:
        case vaUTF8String:
            r.ReadText();
            break;
        default:
            // Raw texts and short-string lists carry no type code of their own.
            r.ReadRawText();
            break;
        }
    }
}

struct Generic : TStreamable {
    QString name;
    std::vector<std::unique_ptr<TStreamable>> children;
    explicit Generic(QString n) : name(std::move(n)) {}
    QString StreamClassName() const override { return name; }
    QString PayloadName() const override { return QStringLiteral("DATA"); }
    bool ClaimsProperty(const QString &) const override { return true; }
    void WriteData(TStreamWriter &) const override {}
    void ReadData(TStreamReader &r) override { readValues(r, 0); }
    bool AcceptsChild(const TStreamable &) const override { return true; }
    void AdoptChild(std::unique_ptr<TStreamable> c) override { children.push_back(std::move(c)); }
};

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterKarttaState();
    for (const char *n : {"TKuvio", "TPointData", "TPolyLineData", "TAreaData", "TTaso"}) {
        const QString name = QString::fromLatin1(n);
        RegisterStreamClass(name, [name] { return std::make_unique<Generic>(name); });
    }
    SetStreamFailureQuestion([] { return 2; });
    SetStreamEndProgram([] {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUp();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TStreamReader r(bytes);
    try {
        TKarttaState ks;
        r.ReadRootObject(ks);
        // A view state written reads back and writes the same bytes again.
        TStreamWriter w;
        w.WriteRootObject(ks);
        TKarttaState ks2;
        try {
            TStreamReader r2(w.Data());
            r2.ReadRootObject(ks2);
        } catch (const EStreamError &) {
            __builtin_trap(); // its own output must read
        }
        TStreamWriter w2;
        w2.WriteRootObject(ks2);
        if (w2.Data() != w.Data())
            __builtin_trap();
        while (!r.AtEnd()) {
            Generic g(QStringLiteral("TTaso"));
            r.ReadRootObject(g);
        }
    } catch (const EStreamError &) {
    }
    // The same bytes as a short-string list and as a record list of values.
    try {
        TStreamReader v(bytes);
        v.ReadShortStringList();
    } catch (const EStreamError &) {
    }
    try {
        TStreamReader v(bytes);
        readValues(v, 0);
    } catch (const EStreamError &) {
    }
    return 0;
}
