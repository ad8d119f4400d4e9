#pragma once

#include "core/wording/lang.h"
#include "gui/app/windowregistry.h"

#include <QTest>

#include <utility>

// Every window the registry opens, with the name its test rows give it.
inline constexpr std::pair<tessaron::WindowKind, const char *> kEveryWindow[] = {
    {tessaron::WindowKind::Main, "main"},
    {tessaron::WindowKind::Favourites, "favourites"},
    {tessaron::WindowKind::Compact, "compact"},
    {tessaron::WindowKind::About, "about"},
    {tessaron::WindowKind::Registers, "registers"},
    {tessaron::WindowKind::Symbology, "symbology"}};

// A row for each window in each twin ("es main", "en main", ...), in the
// columns "kind" and "lang", both ints.
inline void addEveryWindowInBothTwins()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lang");
    for (const auto &[kind, name] : kEveryWindow) {
        QTest::addRow("es %s", name) << int(kind) << int(tessaron::Lang::Spanish);
        QTest::addRow("en %s", name) << int(kind) << int(tessaron::Lang::English);
    }
}
