// A data source: the link between one table component and whatever follows it (bound
// controls, grids, detail components). It has no widgets of its own, so the engine and its
// master-detail link work without any user interface.
#pragma once
#include "platform/db/Table.h"

#include <QString>
#include <vector>

namespace tmk {

// Something that follows a data source: a bound control, a grid model, a detail component.
class DataLink {
public:
    virtual ~DataLink() = default;
    // e: what happened; f: the field for FieldChanged; pos/pos2: rows for row events.
    virtual void DataChanged(DataEvent e, Field *f, int pos, int pos2) = 0;
};

class DataSource {
public:
    explicit DataSource(const QString &name = QString(), Table *dataSet = nullptr);
    ~DataSource();
    DataSource(const DataSource &) = delete;
    DataSource &operator=(const DataSource &) = delete;

    const QString &Name() const { return name_; }
    Table *DataSet() const { return dataSet_; }
    void SetDataSet(Table *t); // re-targetable
    DataSetState State() const { return dataSet_ ? dataSet_->State() : DataSetState::Inactive; }
    bool Enabled = true;

    void AddLink(DataLink *l);
    void RemoveLink(DataLink *l);

    // Engine use.
    bool HasDetails() const { return !details_.empty(); }
    void AddDetail(Table *detail);
    void RemoveDetail(Table *detail);
    void Dispatch(DataEvent e, Field *f, int pos, int pos2, bool controlsDisabled);
    // The component moved onto a record its controls show already (a new one): the details follow.
    void DetailsFollow();

private:
    QString name_;
    Table *dataSet_ = nullptr;
    std::vector<DataLink *> links_;
    std::vector<Table *> details_;
};

} // namespace tmk
