#pragma once
// The user names the about box shows: the account's full name (empty when the account has
// none) and the company, which Linux does not keep (always empty).
#include <QString>

namespace vl {

QString KayttajanNimi();
QString YrityksenNimi();

} // namespace vl
