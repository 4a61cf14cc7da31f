/*
 * Keeps two unowned pointers, null until installed, that must be reset before the objects behind
 * them are destroyed.
 */
#include "ui/tools/vl_karttapaaikkuna.h"

namespace {
IKarttaPaaikkuna *g_paaikkuna = nullptr;
IKarttaNakyma *g_nakyma = nullptr;
} // namespace

IKarttaPaaikkuna *KarttaPaaikkuna() { return g_paaikkuna; }
void InstallKarttaPaaikkuna(IKarttaPaaikkuna *w) { g_paaikkuna = w; }

IKarttaNakyma *KarttaNakyma() { return g_nakyma; }
void InstallKarttaNakyma(IKarttaNakyma *n) { g_nakyma = n; }
