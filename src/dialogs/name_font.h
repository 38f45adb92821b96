#pragma once

#include <QFont>
#include <QString>

// The called name's type as the font dialog shows and changes it; the main
// window holds it.
class NameFont
{
public:
    virtual ~NameFont() = default;

    // Face and style (the size is size()).
    virtual QFont nameFont() const = 0;
    virtual void setNameFont(const QFont &font) = 0;
    // Points as set; 0 is the platform's default size.
    virtual int nameFontSize() const = 0;
    virtual void setNameFontSize(int points) = 0;
    // The colour as the settings file stores it.
    virtual QString nameFontColor() const = 0;
    virtual void setNameFontColor(const QString &colorText) = 0;
};
