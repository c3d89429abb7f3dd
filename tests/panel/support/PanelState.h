#pragma once
// The panel's state as the object tests set and read it: bits of the local
// words and the project's languages.
#include "FaceRecords.h"

#include <QString>

bool ReadBit(const FaceRecords::Bit& bit);
void SetBit(const FaceRecords::Bit& bit, bool value);

// The panel's settings with `languages` project languages and the
// interface in `system`.
void Languages(int languages, const QString& system = QStringLiteral("English"));
// Shows language `language` through the project-language system register.
void ShowLanguage(int language);
// Sets language `language` directly, as a language button does.
void SetPanelLanguage(int language);
