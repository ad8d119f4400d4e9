#pragma once

#include "core/coding/family.h"
#include "core/coding/figurecoding.h"

#include <QString>

// A figure address spelled out as a person reads it, apart from the program's
// own writer: expected addresses formed by the writer under test would agree
// with it whatever shape it gave them. The codes come from the coding, which
// its own tests hold to literal codes.
inline QString spelledAddress(const QString &name, const QString &code)
{
    return QStringLiteral("http://www.tessaron-") + name + u'-' + code + QStringLiteral(".com");
}

inline QString spelledAddress(tessaron::Family family, const QString &name)
{
    const tessaron::CodeChars code = tessaron::figureCodes(name)[std::size_t(family)];
    return spelledAddress(name, QString::fromLatin1(code.data(), 3));
}
