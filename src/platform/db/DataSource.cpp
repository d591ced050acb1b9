#include "platform/db/DataSource.h"

#include <QVarLengthArray>

#include <algorithm>

namespace tmk {

DataSource::DataSource(const QString &name, Table *dataSet) : name_(name)
{
    SetDataSet(dataSet);
}

DataSource::~DataSource()
{
    if (dataSet_)
        dataSet_->DetachSource(this);
    auto details = details_;
    for (Table *d : details)
        d->SetMasterSource(nullptr);
}

void DataSource::SetDataSet(Table *t)
{
    if (dataSet_ == t)
        return;
    if (dataSet_)
        dataSet_->DetachSource(this);
    dataSet_ = t;
    if (dataSet_)
        dataSet_->AttachSource(this);
    auto links = links_;
    for (DataLink *l : links)
        l->DataChanged(DataEvent::ActiveChanged, nullptr, -1, -1);
    auto details = details_;
    for (Table *d : details)
        d->MasterChanged();
}

void DataSource::AddLink(DataLink *l)
{
    if (std::find(links_.begin(), links_.end(), l) == links_.end())
        links_.push_back(l);
}

void DataSource::RemoveLink(DataLink *l)
{
    links_.erase(std::remove(links_.begin(), links_.end(), l), links_.end());
}

void DataSource::AddDetail(Table *detail)
{
    if (std::find(details_.begin(), details_.end(), detail) == details_.end())
        details_.push_back(detail);
    if (dataSet_)
        dataSet_->CountDetailSources();
}

void DataSource::RemoveDetail(Table *detail)
{
    details_.erase(std::remove(details_.begin(), details_.end(), detail), details_.end());
    if (dataSet_)
        dataSet_->CountDetailSources();
}

void DataSource::DetailsFollow()
{
    QVarLengthArray<Table *, 8> details(details_.begin(), details_.end());
    for (Table *d : details)
        d->MasterChanged();
}

void DataSource::Dispatch(DataEvent e, Field *f, int pos, int pos2, bool controlsDisabled)
{
    // The controls hear first: a detail that follows may change the file, and a row the
    // controls hear of afterwards would no longer be where it was told to be. Frozen controls
    // hear nothing, not even the call to write their pending values: the current record may
    // not be the one they show.
    if (!controlsDisabled && Enabled) {
        QVarLengthArray<DataLink *, 16> links(links_.begin(), links_.end());
        for (DataLink *l : links)
            l->DataChanged(e, f, pos, pos2);
    }
    // Details follow their master even while its controls are frozen, so that a walk over the
    // master never reads a stale detail.
    if (e != DataEvent::UpdateRecord && e != DataEvent::StateChanged && !details_.empty()) {
        QVarLengthArray<Table *, 8> details(details_.begin(), details_.end());
        for (Table *d : details)
            d->MasterChanged(e == DataEvent::FieldChanged ? f : nullptr);
    }
}

} // namespace tmk
