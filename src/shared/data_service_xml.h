// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QHash>
#include <QString>

namespace ct380 {

// The text of a value inside a double-quoted attribute of a request, escaped by the XML writer
// the data service reads with: markup characters become entities, and tab, line feed and
// carriage return become character references, which attribute normalisation leaves alone, so
// the service reads back exactly the value given. Refuses, as RequireXmlCharacters does, a
// value XML cannot carry.
QString EscapedAttributeValue(const QString& attribute, const QString& value);

// Raises an error naming the attribute, the character and its position when the value holds a
// character no XML 1.0 document can carry (a control character other than tab, line feed and
// carriage return, an unpaired surrogate, U+FFFE or U+FFFF): such a request could only reach
// the service malformed or changed.
void RequireXmlCharacters(const QString& attribute, const QString& value);

// The root element of a data-service reply, read as XML 1.0 by a reader that checks every rule
// of well-formedness: a reply that breaks one (a reference to a character XML cannot carry,
// such a character itself, an attribute given twice, a raw '<' or a bare '&' in a value, a
// second root, text after the root, an undeclared entity) is refused with an error that names
// the line, the column and what is wrong, never read as far as it goes. A reply with a
// document type declaration is refused too: its entities and attribute defaults are not
// applied, and a reply the service writes never holds one. Every name (of an element, an
// attribute, a processing instruction) must be an ASCII one: letters, digits, '.', '-' and '_',
// beginning with a letter or '_', perhaps two such joined by one ':' (not in the name of a
// processing instruction). Any other is refused,
// though XML allows more, since the service never writes one.
class DataServiceReply {
public:
    explicit DataServiceReply(const QString& text);

    bool Has(const char* name) const;
    // An attribute the reply must carry: a missing one is the null a reader cannot use.
    QString Required(const char* name) const;
    // The attribute's text, empty when it is missing.
    QString Text(const char* name) const;

private:
    QHash<QString, QString> attributes_;
};

} // namespace ct380
