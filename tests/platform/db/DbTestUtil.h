// Small fixtures for the table engine tests: a boats table and a results table in a temp folder.
#pragma once
#include "platform/db/Table.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <memory>

namespace dbtest {

// Boats: SSNr String(22) primary (case-insensitive), PKl String(2), SK1 String(2),
// Name String(10), Count Smallint, Pts Float, Paid Boolean, "MO-F" Boolean; index "PKl", "COUNT".
inline void CreateBoats(const QString &folder, const QString &file = QStringLiteral("boats.db"))
{
    tmk::Table t;
    t.SetDatabaseName(folder);
    t.SetTableName(file);
    t.AddFieldDef("SSNr", tmk::FieldType::String, 22);
    t.AddFieldDef("PKl", tmk::FieldType::String, 2);
    t.AddFieldDef("SK1", tmk::FieldType::String, 2);
    t.AddFieldDef("Name", tmk::FieldType::String, 10);
    t.AddFieldDef("Count", tmk::FieldType::Smallint);
    t.AddFieldDef("Pts", tmk::FieldType::Float);
    t.AddFieldDef("Paid", tmk::FieldType::Boolean);
    t.AddFieldDef("MO-F", tmk::FieldType::Boolean);
    t.CreateTable();
    t.AddIndex("", "SSNr", tmk::IndexOption::Primary | tmk::IndexOption::CaseInsensitive);
    t.AddIndex("PKl", "PKl", {});
    t.AddIndex("COUNT", "Count", {});
}

inline std::unique_ptr<tmk::Table> OpenBoats(const QString &folder, const QString &name = "Boats",
                                            const QString &file = QStringLiteral("boats.db"))
{
    auto t = std::make_unique<tmk::Table>(name);
    t->SetDatabaseName(folder);
    t->SetTableName(file);
    t->Open();
    return t;
}

inline void AddBoat(tmk::Table &t, const QString &ssnr, const QString &pkl, const QString &name = {},
                    int count = 0)
{
    t.Append();
    t.FieldByName("SSNr").SetAsString(ssnr);
    t.FieldByName("PKl").SetAsString(pkl);
    if (!name.isEmpty())
        t.FieldByName("Name").SetAsString(name);
    t.FieldByName("Count").SetAsInteger(count);
    t.Post();
}

// The values of one field along the visible order, walked with First/Next.
inline QStringList Column(tmk::Table &t, const QString &field)
{
    QStringList out;
    t.First();
    while (!t.Eof()) {
        out << t.FieldByName(field).AsString();
        t.Next();
    }
    return out;
}

} // namespace dbtest
