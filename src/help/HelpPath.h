// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

class CorvaneSettings;

// Where the rig-control application keeps its help, as a Windows path.
namespace HelpPath {

// The help file's topic on the footswitch.
constexpr int FootswitchTopic = 313;

// "French.chm" for "French" and "Spanish (F)", "English.chm" for every other text;
// compared exactly, letter case included.
QString fileForLanguage(const QString &language);

// The folder, a backslash and the trimmed file name, as they stand: a folder that ends
// in a backslash gives two.
QString join(const QString &folder, const QString &fileName);

// The help file in the language the application is set to, in its install folder.
QString helpFile(const CorvaneSettings &settings);

} // namespace HelpPath
