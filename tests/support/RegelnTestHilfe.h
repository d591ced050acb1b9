// The dataset rules' tests' ground: a new file group and small helpers for its tables. Start is
// the fixture that starts the program (StoreTest, ProgramTest).
#pragma once
#include "store/DataMod.h"
#include "store/Dateigruppe.h"

namespace tmtest {

template <class Start>
class RegelnTestAuf : public Start {
protected:
    void SetUp() override
    {
        Start::SetUp();
        tmk::DateigruppeNeu();
    }
    static tmk::Table &K() { return tmk::DataModule2->Klassen; }
    static tmk::Table &S() { return tmk::DataModule2->Segler; }
    static void Boot(const QString &ssnr, const QString &pkl, const QString &sk2 = {})
    {
        tmk::Table &s = S();
        s.SetFiltered(false);
        s.Append();
        s.FieldByName("SSNr").SetAsString(ssnr);
        s.FieldByName("PKl").SetAsString(pkl);
        if (!sk2.isEmpty())
            s.FieldByName("SK2").SetAsString(sk2);
        s.Post();
    }
};

} // namespace tmtest
