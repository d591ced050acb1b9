// Posts records into a table and then dies without any clean-up, so that a test can prove that
// what Post returned is on disk. Arguments: folder, file name, number of records, batch (0/1).
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    tmk::Table t("Boats");
    t.SetDatabaseName(QString::fromLocal8Bit(argv[1]));
    t.SetTableName(QString::fromLocal8Bit(argv[2]));
    t.Open();
    int n = atoi(argv[3]);
    bool batch = atoi(argv[4]) != 0;
    {
        std::unique_ptr<tmk::WriteBatch> b;
        if (batch)
            b = std::make_unique<tmk::WriteBatch>();
        for (int i = 0; i < n; ++i) {
            t.Append();
            t.FieldByName("SSNr").SetAsString(QStringLiteral("K%1").arg(i));
            t.FieldByName("Count").SetAsInteger(i);
            t.Post();
        }
        if (b)
            b->Commit();
        // The last record is edited after the batch: its post alone must be durable too.
        t.Last();
        t.Edit();
        t.FieldByName("Name").SetAsString("last");
        t.Post();
    }
    std::fputs("posted\n", stdout);
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 0;
}
