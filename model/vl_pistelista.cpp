/*
 * Packs the vertices of many lists into 34-byte records and manages who owns the bytes. A list
 * either has malloc storage of its own or lies in a counted block shared with other lists; a
 * change to a shared list first copies its bytes out, so the block's contents stay fixed for the
 * rest. A filling registers itself as the thread's current one, hands out consecutive stretches of
 * its block and finally shrinks it. If shrinking moves the block, each list in it must be
 * repointed before it is read again.
 */
#include "model/vl_pistelista.h"

#include "model/vl_stream.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void *vl::VaraaKirjoitettava(size_t tavut)
{
    // At least one byte is asked for, because malloc(0) may return null and null here has to mean
    // no memory.
    void *p = std::malloc(std::max<size_t>(tavut, 1));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t suuri = uintptr_t(2) << 20;
    if (p && tavut >= 4 * suuri) {
        // Only whole 2 MiB pages inside the allocation are advised: the start is rounded up and
        // the end down. With 8 MiB starting at address 5 MiB, a is 6 MiB and b is 12 MiB, so 6 MiB
        // are advised.
        const uintptr_t a = (reinterpret_cast<uintptr_t>(p) + suuri - 1) & ~(suuri - 1);
        const uintptr_t b = (reinterpret_cast<uintptr_t>(p) + tavut) & ~(suuri - 1);
        if (b > a)
            (void)madvise(reinterpret_cast<void *>(a), b - a, MADV_HUGEPAGE); // a hint: failure is fine
    }
#endif
    return p;
}

void vl::ValmisteleKeko(size_t tavut)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE) && defined(__GLIBC__)
    // Taken and freed at once: the heap's top keeps it (the program's allocator settings give
    // back no top below 256 MiB), and the small allocations that follow are cut from it.
    constexpr uintptr_t suuri = uintptr_t(2) << 20;
    if (tavut < 4 * suuri || tavut > (uintptr_t(128) << 20))
        return;
    void *p = std::malloc(tavut);
    if (!p)
        return;
    const uintptr_t a = (reinterpret_cast<uintptr_t>(p) + suuri - 1) & ~(suuri - 1);
    const uintptr_t b = (reinterpret_cast<uintptr_t>(p) + tavut) & ~(suuri - 1);
    if (b > a)
        (void)madvise(reinterpret_cast<void *>(a), b - a, MADV_HUGEPAGE);
    std::free(p);
#else
    (void)tavut;
#endif
}

namespace {

// The innermost filling on this thread. Fillings nest through m_edellinen, so they must end in the
// reverse order of their creation.
thread_local TPisteLohkoTaytto *t_taytto = nullptr;

uint8_t *varaa(size_t tavut)
{
    void *p = std::malloc(std::max<size_t>(tavut, 1));
    if (!p)
        throw std::bad_alloc();
    return static_cast<uint8_t *>(p);
}

// Compares numbers, not bytes: 0 equals -0, and a vertex holding a NaN differs even from itself.
bool samat(const uint8_t *p, const XYZ_Type &v)
{
    long double x, y, z;
    TPisteLista::lataa(p, x);
    TPisteLista::lataa(p + 10, y);
    TPisteLista::lataa(p + 20, z);
    int32_t t;
    std::memcpy(&t, p + TPisteLista::PaikkaT, 4);
    return x == v.X && y == v.Y && z == v.Z && t == v.T;
}

} // namespace

// ---- TPisteLohko ------------------------------------------------------------------------------

void TPisteLohko::irrota()
{
    // The count is a plain integer without locking, so lists of one block must not be copied,
    // changed or destroyed on two threads at once.
    if (--m_viitteet == 0) {
        std::free(m_data);
        delete this;
    }
}

// ---- TPisteLista ------------------------------------------------------------------------------

TPisteLista::TPisteLista(const TPisteLista &o) : m_n(o.m_n)
{
    if (o.m_lohko) {
        // The copy shares the block until either list changes.
        m_data = o.m_data;
        m_cap = o.m_n;
        m_lohko = o.m_lohko;
        ++m_lohko->m_viitteet;
    } else if (o.m_n) {
        m_data = varaa(size_t(o.m_n) * Koko);
        m_cap = o.m_n;
        std::memcpy(m_data, o.m_data, size_t(o.m_n) * Koko);
    }
}

TPisteLista::TPisteLista(TPisteLista &&o) noexcept
    : m_data(o.m_data), m_n(o.m_n), m_cap(o.m_cap), m_lohko(o.m_lohko)
{
    o.m_data = nullptr;
    o.m_n = o.m_cap = 0;
    o.m_lohko = nullptr;
}

TPisteLista &TPisteLista::operator=(const TPisteLista &o)
{
    if (this != &o) {
        // The copy is made first, so a failed allocation leaves this list as it was.
        TPisteLista kopio(o);
        *this = std::move(kopio);
    }
    return *this;
}

TPisteLista &TPisteLista::operator=(TPisteLista &&o) noexcept
{
    if (this != &o) {
        vapauta();
        m_data = o.m_data;
        m_n = o.m_n;
        m_cap = o.m_cap;
        m_lohko = o.m_lohko;
        o.m_data = nullptr;
        o.m_n = o.m_cap = 0;
        o.m_lohko = nullptr;
    }
    return *this;
}

TPisteLista::~TPisteLista() { vapauta(); }

void TPisteLista::vapauta()
{
    if (m_lohko)
        m_lohko->irrota();
    else
        std::free(m_data);
    m_data = nullptr;
    m_lohko = nullptr;
    m_n = m_cap = 0;
}

// Moves the vertices to fresh storage with room for at least m_n. The new storage is allocated and
// filled before vapauta, which may free the old bytes and zeroes m_n; a throw therefore leaves the
// list untouched.
void TPisteLista::omaksi(size_t kapasiteetti)
{
    kapasiteetti = std::max<size_t>(kapasiteetti, m_n);
    if (kapasiteetti > UINT32_MAX)
        throw std::bad_alloc();
    uint8_t *uusi = varaa(kapasiteetti * Koko);
    if (m_n)
        std::memcpy(uusi, m_data, size_t(m_n) * Koko);
    const uint32_t n = m_n;
    vapauta();
    m_data = uusi;
    m_n = n;
    m_cap = uint32_t(kapasiteetti);
}

std::vector<XYZ_Type> TPisteLista::Lista() const
{
    std::vector<XYZ_Type> L;
    L.reserve(m_n);
    for (size_t i = 0; i < m_n; ++i)
        L.push_back((*this)[i]);
    return L;
}

void TPisteLista::Siirra(long double dx, long double dy)
{
    uint8_t *p = muokattava();
    for (size_t i = 0; i < m_n; ++i, p += Koko) {
        long double x, y;
        lataa(p, x);
        lataa(p + 10, y);
        tallenna(x + dx, p);
        tallenna(y + dy, p + 10);
    }
}

void TPisteLista::AsetaTavut(const uint8_t *p, size_t n)
{
    // The old storage goes first, so p must not point into this list's own bytes.
    vapauta();
    if (n == 0)
        return;
    omaksi(n);
    std::memcpy(m_data, p, n * Koko);
    m_n = uint32_t(n);
}

void TPisteLista::reserve(size_t n)
{
    if (n > m_cap || (m_lohko && n > m_n))
        omaksi(n);
}

void TPisteLista::push_back(const XYZ_Type &v)
{
    // A list in a block is copied out even for one vertex, since the bytes after it may belong to
    // the next list. Own storage grows 0, 4, 8, 16.
    if (m_lohko || m_n == m_cap)
        omaksi(std::max<size_t>(size_t(m_n) * 2, 4));
    kirjoita(m_data + size_t(m_n) * Koko, v);
    ++m_n;
}

void TPisteLista::insert(size_t i, const XYZ_Type &v)
{
    if (m_lohko || m_n == m_cap)
        omaksi(std::max<size_t>(size_t(m_n) * 2, 4));
    // An index past the end appends.
    i = std::min<size_t>(i, m_n);
    // With 5 vertices and i = 2, the last 3 (102 bytes) move from offset 68 to 102.
    std::memmove(m_data + (i + 1) * Koko, m_data + i * Koko, (m_n - i) * Koko);
    kirjoita(m_data + i * Koko, v);
    ++m_n;
}

void TPisteLista::erase(size_t i)
{
    if (i >= m_n)
        return;
    uint8_t *p = muokattava();
    std::memmove(p + i * Koko, p + (i + 1) * Koko, (m_n - i - 1) * Koko);
    --m_n;
}

void TPisteLista::clear()
{
    // Own storage is kept for refilling, but a block is let go, so an emptied list doesn't keep it
    // alive.
    if (m_lohko)
        vapauta();
    m_n = 0;
}

bool TPisteLista::operator==(const TPisteLista &o) const
{
    if (m_n != o.m_n)
        return false;
    for (size_t i = 0; i < m_n; ++i)
        if (!samat(m_data + i * Koko, o[i]))
            return false;
    return true;
}

bool TPisteLista::operator==(const std::vector<XYZ_Type> &o) const
{
    if (m_n != o.size())
        return false;
    for (size_t i = 0; i < m_n; ++i)
        if (!samat(m_data + i * Koko, o[i]))
            return false;
    return true;
}

// ---- TPisteLohkoTaytto ------------------------------------------------------------------------

TPisteLohkoTaytto::TPisteLohkoTaytto(size_t tavut) : m_edellinen(t_taytto)
{
    // Not zeroed: every byte handed out is written before it is read.
    void *p = tavut ? vl::VaraaKirjoitettava(tavut) : nullptr;
    // Without a block the filling still registers; Varaa then refuses and Vapaana gives 0.
    if (p) {
        m_lohko = new TPisteLohko;
        m_lohko->m_data = static_cast<uint8_t *>(p);
        m_lohko->m_koko = tavut;
        // This first reference is the filling's own, dropped in lopeta.
        m_lohko->m_viitteet = 1;
    }
    t_taytto = this;
}

TPisteLohkoTaytto::TPisteLohkoTaytto(void *puskuri, size_t tavut, const TStreamReader &lukija)
    : m_edellinen(t_taytto), m_lukija(&lukija)
{
    if (puskuri) {
        m_lohko = new TPisteLohko;
        m_lohko->m_data = static_cast<uint8_t *>(puskuri);
        m_lohko->m_koko = tavut;
        m_lohko->m_viitteet = 1;
    }
    t_taytto = this;
}

size_t TPisteLohkoTaytto::Kaytetty() const { return m_lohko ? m_lohko->m_kaytetty : 0; }

TPisteLohkoTaytto::~TPisteLohkoTaytto()
{
    // After Valmis there is no block left and this does nothing.
    lopeta();
    t_taytto = m_edellinen;
}

TPisteLohkoTaytto *TPisteLohkoTaytto::Nykyinen() { return t_taytto; }

uint8_t *TPisteLohkoTaytto::Loppu() const
{
    return m_lohko ? m_lohko->m_data + m_lohko->m_kaytetty : nullptr;
}

size_t TPisteLohkoTaytto::Vapaana() const
{
    return m_lohko ? m_lohko->m_koko - m_lohko->m_kaytetty : 0;
}

bool TPisteLohkoTaytto::Varaa(TPisteLista &L, size_t n)
{
    // Dividing avoids overflow in n * Koko. With 100 bytes free the limit is 2 vertices.
    if (!m_lohko || n > UINT32_MAX || n > Vapaana() / TPisteLista::Koko)
        return false;
    // The new vertices must end at or before the reader's position, or they would overwrite input
    // not yet read. With 340 bytes filled, 10 vertices end at 680, so a position of 600 refuses
    // them.
    if (m_lukija && m_lohko->m_kaytetty + n * TPisteLista::Koko > size_t(std::max<qsizetype>(m_lukija->Position(), 0)))
        return false;
    Ota(L, n);
    return true;
}

// Checks no room itself: the caller must have kept n within Vapaana. An empty list takes no
// reference.
void TPisteLohkoTaytto::Ota(TPisteLista &L, size_t n)
{
    L.vapauta();
    if (n == 0)
        return;
    L.m_data = Loppu();
    L.m_n = L.m_cap = uint32_t(n);
    L.m_lohko = m_lohko;
    ++m_lohko->m_viitteet;
    m_lohko->m_kaytetty += n * TPisteLista::Koko;
}

bool TPisteLohkoTaytto::lopeta()
{
    if (!m_lohko)
        return false;
    TPisteLohko *b = m_lohko;
    m_lohko = nullptr;
    // The count is also 1 when every list placed here has since let go.
    if (b->m_viitteet == 1) { // nothing was placed in it
        b->irrota();
        return false;
    }
    bool siirtyi = false;
    if (b->m_kaytetty < b->m_koko) {
        const uintptr_t vanha = reinterpret_cast<uintptr_t>(b->m_data);
        // A counted list has at least one vertex, so the size is never 0 here. If realloc fails,
        // the old block stays valid and is kept at full size.
        if (void *p = std::realloc(b->m_data, b->m_kaytetty)) {
            b->m_data = static_cast<uint8_t *>(p);
            b->m_koko = b->m_kaytetty;
            siirtyi = reinterpret_cast<uintptr_t>(p) != vanha;
            m_siirretty = b;
            m_vanha = vanha;
            m_uusi = b->m_data;
        }
    }
    b->irrota(); // the lists in it keep it
    return siirtyi;
}

void TPisteLohkoTaytto::Siirretty(TPisteLista &L) const
{
    // The offset within the block is kept: a list 340 bytes from the old start lies 340 bytes from
    // the new one. Call it once for each list, as a second call would add the shift again.
    if (m_siirretty && L.m_lohko == m_siirretty)
        L.m_data = m_uusi + (reinterpret_cast<uintptr_t>(L.m_data) - m_vanha);
}
