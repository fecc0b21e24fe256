#pragma once

#include <QColor>
#include <QList>
#include <QString>

// How the menu decorates a category: icon, title, description, gradient.
struct CategoryDetails
{
    QString icon;
    QString title;
    QString description;
    QList<QColor> gradient; // start colour, end colour
};

// The category table, keyed by the lower-cased key; any other key gets its
// capitalised key, a generic description, a question mark and a grey gradient.
CategoryDetails categoryDetails(const QString& key);

// "pop culture" -> "Pop Culture": first letter of each word upper case, the rest lower case.
QString capitalizedKey(const QString& key);
