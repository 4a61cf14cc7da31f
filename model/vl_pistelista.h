#pragma once
// The vertex list of a line or area part. Each vertex is kept packed in 34 bytes: X, Y and Z as
// the ten bytes of their 80-bit values, then the tag T. Vertices go in and come out as XYZ_Type
// values; nothing else of XYZ_Type changes.
//
// The lists of a layer read from a file share one block (TPisteLohko) instead of an allocation
// each; a list takes storage of its own on its first change.
#include "model/vl_extended.h"
#include "model/vl_global.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <vector>

class TPisteLohko;
class TStreamReader;

namespace vl {
// Memory of at least `tavut` bytes from malloc, not zeroed, that is to be written at once: a
// large one is asked of the kernel in huge pages where it gives them, which are faulted in at a
// fraction of the cost of small ones. Freed with std::free. Null when there is no memory.
void *VaraaKirjoitettava(size_t tavut);
// Readies about `tavut` bytes at the heap's top for the many small allocations about to be made
// (a large layer's figures): asked of the kernel in huge pages where it gives them, so that
// they are faulted in a few large pages at a time instead of thousands of small ones. Only
// a hint: nothing is held.
void ValmisteleKeko(size_t tavut);
} // namespace vl

class TPisteLista {
public:
    static constexpr size_t Koko = 34; // bytes a vertex
    static constexpr size_t PaikkaT = 30;

    TPisteLista() = default;
    TPisteLista(const std::vector<XYZ_Type> &L) { assign(L.begin(), L.end()); }
    TPisteLista(std::initializer_list<XYZ_Type> L) { assign(L.begin(), L.end()); }
    TPisteLista(const TPisteLista &o);
    TPisteLista(TPisteLista &&o) noexcept;
    TPisteLista &operator=(const TPisteLista &o);
    TPisteLista &operator=(TPisteLista &&o) noexcept;
    TPisteLista &operator=(const std::vector<XYZ_Type> &L)
    {
        assign(L.begin(), L.end());
        return *this;
    }
    TPisteLista &operator=(std::initializer_list<XYZ_Type> L)
    {
        assign(L.begin(), L.end());
        return *this;
    }
    ~TPisteLista();

    size_t size() const { return m_n; }
    bool empty() const { return m_n == 0; }

    // Reads.
    const XYZ_Type operator[](size_t i) const
    {
        const uint8_t *p = m_data + i * Koko;
        XYZ_Type v;
        lataa(p, v.X);
        lataa(p + 10, v.Y);
        lataa(p + 20, v.Z);
        std::memcpy(&v.T, p + PaikkaT, 4);
        return v;
    }
    const XYZ_Type at(size_t i) const
    {
        if (i >= m_n)
            throw std::out_of_range("TPisteLista::at");
        return (*this)[i];
    }
    const XYZ_Type front() const { return (*this)[0]; }
    const XYZ_Type back() const { return (*this)[m_n - 1]; }
    long double X(size_t i) const { return arvo(i, 0); }
    long double Y(size_t i) const { return arvo(i, 10); }
    long double Z(size_t i) const { return arvo(i, 20); }
    int32_t T(size_t i) const
    {
        int32_t t;
        std::memcpy(&t, m_data + i * Koko + PaikkaT, 4);
        return t;
    }
    // The packed bytes of vertex i (X, Y, Z ten bytes each, then T).
    const uint8_t *Tavut(size_t i) const { return m_data + i * Koko; }
    std::vector<XYZ_Type> Lista() const;
    operator std::vector<XYZ_Type>() const { return Lista(); }

    // Writes.
    void Aseta(size_t i, const XYZ_Type &v) { kirjoita(muokattava() + i * Koko, v); }
    void AsetaXY(size_t i, long double x, long double y)
    {
        uint8_t *p = muokattava() + i * Koko;
        tallenna(x, p);
        tallenna(y, p + 10);
    }
    void AsetaT(size_t i, int32_t t) { std::memcpy(muokattava() + i * Koko + PaikkaT, &t, 4); }
    // Adds (dx, dy) to every vertex on the plane.
    void Siirra(long double dx, long double dy);
    void push_back(const XYZ_Type &v);
    void insert(size_t i, const XYZ_Type &v);
    void erase(size_t i);
    void clear();
    void reserve(size_t n);
    // n vertices of packed bytes (as Tavut gives them), copied into storage of the list's own.
    void AsetaTavut(const uint8_t *p, size_t n);
    void assign(std::initializer_list<XYZ_Type> L) { assign(L.begin(), L.end()); }
    template <class It> void assign(It a, It b)
    {
        clear();
        reserve(size_t(std::distance(a, b)));
        for (; a != b; ++a)
            push_back(*a);
    }

    // Value iterator (a vertex comes out as an XYZ_Type value).
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = XYZ_Type;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = const XYZ_Type;
        const_iterator() = default;
        const_iterator(const TPisteLista *l, size_t i) : m_l(l), m_i(i) {}
        const XYZ_Type operator*() const { return (*m_l)[m_i]; }
        const XYZ_Type operator[](difference_type d) const { return (*m_l)[size_t(difference_type(m_i) + d)]; }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator r = *this;
            ++m_i;
            return r;
        }
        const_iterator &operator--()
        {
            --m_i;
            return *this;
        }
        const_iterator &operator+=(difference_type d)
        {
            m_i = size_t(difference_type(m_i) + d);
            return *this;
        }
        const_iterator operator+(difference_type d) const { return const_iterator(m_l, size_t(difference_type(m_i) + d)); }
        const_iterator operator-(difference_type d) const { return const_iterator(m_l, size_t(difference_type(m_i) - d)); }
        difference_type operator-(const const_iterator &o) const { return difference_type(m_i) - difference_type(o.m_i); }
        bool operator==(const const_iterator &o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator &o) const { return m_i != o.m_i; }
        bool operator<(const const_iterator &o) const { return m_i < o.m_i; }

    private:
        const TPisteLista *m_l = nullptr;
        size_t m_i = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_n); }

    // Same vertices, field by field (as XYZ_Type values compare: X, Y, Z and T).
    bool operator==(const TPisteLista &o) const;
    bool operator==(const std::vector<XYZ_Type> &o) const;

    // ---- Layer blocks. While a block is being filled (TPisteLohkoTayttö), lists read from a
    // stream are placed in it one after another.
    // The list's vertices are read from the stream's vertex payload (vaList, per vertex X, Y, Z
    // and T when tagged, vaNull) into this list.
    friend class TPisteLohko;
    friend class TPisteLohkoTaytto;
    // The block the list lies in (null when it has storage of its own).
    const TPisteLohko *Lohko() const { return m_lohko; }

    static void lataa(const uint8_t *p, long double &x)
    {
        if constexpr (vl::extendedFastPath())
            std::memcpy(&x, p, 10);
        else
            vl::extendedLoad(p, x);
    }
    static void tallenna(const long double &x, uint8_t *p) { vl::extendedStore(x, p); }

private:
    long double arvo(size_t i, size_t paikka) const
    {
        long double x;
        lataa(m_data + i * Koko + paikka, x);
        return x;
    }
    static void kirjoita(uint8_t *p, const XYZ_Type &v)
    {
        tallenna(v.X, p);
        tallenna(v.Y, p + 10);
        tallenna(v.Z, p + 20);
        std::memcpy(p + PaikkaT, &v.T, 4);
    }
    // The storage made the list's own (copied out of a block), for a change.
    uint8_t *muokattava()
    {
        if (m_lohko)
            omaksi(m_n);
        return m_data;
    }
    void omaksi(size_t kapasiteetti);
    void vapauta();

    uint8_t *m_data = nullptr;
    uint32_t m_n = 0;
    uint32_t m_cap = 0;
    TPisteLohko *m_lohko = nullptr; // set: m_data lies in this block, which the list does not own alone
};

// One allocation holding the vertices of many lists. Counted: freed with the last list in it.
class TPisteLohko {
public:
    size_t Tavut() const { return m_koko; }

private:
    friend class TPisteLista;
    friend class TPisteLohkoTaytto;
    uint8_t *m_data = nullptr;
    size_t m_koko = 0;    // bytes allocated
    size_t m_kaytetty = 0; // bytes filled
    size_t m_viitteet = 0; // lists in it, and the filling under way
    void irrota();
};

// While one exists, the vertex lists read on this thread are placed one after another in one
// block of at most `tavut` bytes; a list that does not fit takes storage of its own. The block's
// unused end is given back when the filling ends (Valmis or the destructor).
class TPisteLohkoTaytto {
public:
    explicit TPisteLohkoTaytto(size_t tavut);
    // The block is the memory `puskuri` (from malloc, `tavut` bytes, taken over) that `lukija`
    // reads a file from: the vertices are written over the bytes it has passed, never ahead of
    // its position.
    TPisteLohkoTaytto(void *puskuri, size_t tavut, const TStreamReader &lukija);
    ~TPisteLohkoTaytto();
    TPisteLohkoTaytto(const TPisteLohkoTaytto &) = delete;
    TPisteLohkoTaytto &operator=(const TPisteLohkoTaytto &) = delete;

    // The block being filled on this thread, or null.
    static TPisteLohkoTaytto *Nykyinen();

    // Room for n more vertices at the block's end for the list L, which is empty; false when they
    // do not fit. The list then lies in the block with n vertices to be written.
    bool Varaa(TPisteLista &L, size_t n);
    // Start of a list of unknown length at the block's end, and the free bytes after it.
    uint8_t *Loppu() const;
    size_t Vapaana() const;
    // Takes the n vertices written at Loppu() as the list L (empty).
    void Ota(TPisteLista &L, size_t n);
    // The reader whose passed bytes the block is written over, or null; the bytes filled.
    const TStreamReader *Lukija() const { return m_lukija; }
    size_t Kaytetty() const;

    // Ends the filling and gives back the unused end. When the allocator moved the block (it
    // may, though glibc shrinks in place), every list in it is moved with it by siirra.
    // siirra(L) is to call Siirretty(L) for every list that may lie in the block.
    template <class F> void Valmis(F siirra)
    {
        if (lopeta())
            siirra();
        m_siirretty = nullptr;
    }
    // After a move: the list L, if it lay in the block, lies where the block now is.
    void Siirretty(TPisteLista &L) const;

private:
    // True when the block moved (m_siirretty, m_vanha and m_uusi tell where from and to).
    bool lopeta();
    TPisteLohko *m_siirretty = nullptr;
    uintptr_t m_vanha = 0;
    uint8_t *m_uusi = nullptr;
    TPisteLohko *m_lohko = nullptr;
    TPisteLohkoTaytto *m_edellinen = nullptr;
    const TStreamReader *m_lukija = nullptr;
};
