#include "platform/db/Table.h"

#include "platform/db/DataSource.h"
#include "platform/db/Filter.h"
#include "platform/db/HeldValue.h"
#include "platform/text/CodePage.h"
#include "platform/text/FormatSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <algorithm>
#include <optional>

namespace tmk {

namespace {

inline int CompareTexts(QStringView a, QStringView b, bool ci)
{
    const int c = ci ? CompareTextCp(a, b) : a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The order of two stored values (see CompareValue), inline for the sorts.
inline int CompareHeld(const QVariant &a, const QVariant &b, FieldType t, bool ci)
{
    bool an = !HoldsValue(a), bn = !HoldsValue(b);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1); // blanks sort first
    switch (t) {
    case FieldType::String: {
        const QString *x = HeldText(a), *y = HeldText(b);
        if (x && y) {
            if (x->constData() == y->constData() && x->size() == y->size())
                return 0; // one shared text (the same value posted to several records)
            return CompareTexts(*x, *y, ci);
        }
        return CompareTexts(a.toString(), b.toString(), ci);
    }
    case FieldType::Boolean: return int(a.toBool()) - int(b.toBool());
    default: {
        double x = HeldNumber(a), y = HeldNumber(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
}

} // namespace

int CompareValue(const QVariant &a, const QVariant &b, FieldType t, bool ci) { return CompareHeld(a, b, t, ci); }

namespace {

const QVariant kNull;

// Compares a stored value with a search value that may come as text or number.
bool SameValue(const QVariant &stored, const QVariant &wanted, FieldType t, bool ci, bool partial)
{
    // Texts held as texts are compared where they lie: a locate walks every record of a view.
    if (t == FieldType::String && !partial) {
        const QString *s = HeldText(stored);
        const QString *w = HeldText(wanted);
        if (s && w) {
            if (s->isEmpty() || w->isEmpty())
                return s->isEmpty() && w->isEmpty();
            return ci ? CompareTextCp(QStringView(*s), QStringView(*w)) == 0 : *s == *w;
        }
    }
    bool sEmpty = !HoldsValue(stored) || (t == FieldType::String && stored.toString().isEmpty());
    bool wEmpty = !HoldsValue(wanted) || wanted.isNull() ||
                  (HeldTypeId(wanted) == QMetaType::QString && wanted.toString().isEmpty());
    if (sEmpty || wEmpty)
        return sEmpty && wEmpty;
    if (t == FieldType::String) {
        QString s = stored.toString(), w = wanted.toString();
        if (partial)
            return ci ? UpperCaseCp(s).startsWith(UpperCaseCp(w)) : s.startsWith(w);
        return ci ? CompareTextCp(s, w) == 0 : s == w;
    }
    if (t == FieldType::Boolean)
        return stored.toBool() == wanted.toBool();
    bool ok = false;
    double w = wanted.toDouble(&ok);
    if (!ok && HeldTypeId(wanted) == QMetaType::QString)
        ok = TryStrToFloat(wanted.toString(), &w);
    return ok && stored.toDouble() == w;
}

QStringList SplitFields(const QString &s) { return s.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

} // namespace

Table::Table(const QString &name) : name_(name) {}

Table::~Table()
{
    if (masterSource_)
        masterSource_->RemoveDetail(this);
    if (file_)
        file_->RemoveListener(this);
    for (DataSource *s : sources_)
        s->SetDataSet(nullptr);
}

// ---------------------------------------------------------------- where the file is

void Table::SetDatabaseName(const QString &folder)
{
    if (Active())
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 ist geöffnet.").arg(name_));
    database_ = folder;
}

void Table::SetTableName(const QString &fileName)
{
    if (Active())
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 ist geöffnet.").arg(name_));
    tableName_ = fileName;
}

QString Table::FilePath() const
{
    if (QDir::isAbsolutePath(tableName_) || database_.isEmpty())
        return tableName_;
    return QDir(database_).filePath(tableName_);
}

bool Table::Exists() const { return !tableName_.isEmpty() && QFileInfo::exists(FilePath()); }

// ---------------------------------------------------------------- definitions

void Table::AddFieldDef(const QString &name, FieldType type, int size)
{
    fieldDefs_.push_back(FieldDef{name, type, size});
}

void Table::CreateTable()
{
    if (Active())
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 ist geöffnet.").arg(name_));
    if (tableName_.isEmpty())
        throw EDatabaseError(QStringLiteral("Für %1 ist kein Tabellenname angegeben.").arg(name_));
    TableFile::Create(FilePath(), fieldDefs_, {});
}

void Table::EmptyTable()
{
    if (Active()) {
        CheckBrowseMode();
        file_->RemoveAll();
        return;
    }
    auto f = TableFile::Acquire(FilePath());
    f->RemoveAll();
}

FieldDefs Table::ReadFieldDefs() const { return TableFile::ReadFieldDefs(FilePath()); }
IndexDefs Table::GetIndexDefs() const { return TableFile::ReadIndexDefs(FilePath()); }

QStringList Table::GetIndexNames() const
{
    QStringList out;
    for (const IndexDef &d : GetIndexDefs())
        if (!d.Name.isEmpty())
            out << d.Name;
    return out;
}

void Table::AddIndex(const QString &name, const QString &fields, IndexOptions options)
{
    TableFile::AddIndex(FilePath(), IndexDef{name, fields, options});
    IndexAdded();
}

void Table::DeclareIndex(const QString &name, const QString &fields, IndexOptions options)
{
    TableFile::DeclareIndex(FilePath(), IndexDef{name, fields, options});
    IndexAdded();
}

void Table::IndexAdded()
{
    if (Active()) {
        BuildKeyParts();
        Rebuild();
        Notify(DataEvent::DataSetChanged);
    }
}

void Table::DeleteIndex(const QString &name)
{
    TableFile::DeleteIndex(FilePath(), name);
    if (Active()) {
        if (indexName_.compare(name, Qt::CaseInsensitive) == 0)
            indexName_.clear();
        BuildKeyParts();
        Rebuild();
        Notify(DataEvent::DataSetChanged);
    }
}

// ---------------------------------------------------------------- open and close

void Table::Open()
{
    if (Active())
        return;
    if (tableName_.isEmpty())
        throw EDatabaseError(QStringLiteral("Für %1 ist kein Tabellenname angegeben.").arg(name_));
    DoEvent(BeforeOpen);
    std::shared_ptr<TableFile> f = TableFile::Acquire(FilePath());
    try {
        fieldList_.clear();
        const FieldDefs &defs = f->Fields();
        for (size_t i = 0; i < defs.size(); ++i) {
            Field &fld = DefineField(defs[i].Name);
            fld.Bind(int(i), defs[i].Type, defs[i].Size);
            fieldList_.push_back(&fld);
        }
        file_ = f;
        BuildKeyParts();
        ParseFilter();
        if (filtered_ && !filterError_.isEmpty())
            throw EDatabaseError(filterError_);
        masterLinkFields_.clear();
        for (const QString &n : masterFieldNames_) {
            int i = file_->FieldIndex(n);
            if (i < 0)
                throw EDatabaseError(QStringLiteral("Feld '%1' nicht gefunden").arg(n));
            masterLinkFields_.push_back(i);
        }
        masterActive_ = masterSource_ && !masterLinkFields_.empty();
        masterValues_ = MasterValues();
    } catch (...) {
        file_.reset();
        for (Field *fld : fieldList_)
            fld->Unbind();
        fieldList_.clear();
        throw;
    }
    file_->AddListener(this);
    state_ = DataSetState::Browse;
    cur_ = nullptr;
    curPos_ = -1;
    Rebuild();
    PlaceCurrentAt(rows_.empty() ? -1 : 0);
    bof_ = true;
    eof_ = rows_.empty();
    Notify(DataEvent::ActiveChanged);
    DoEvent(AfterOpen);
    DoEvent(AfterScroll);
}

void Table::Close()
{
    if (!Active())
        return;
    DoEvent(BeforeClose);
    ClearEdit();
    file_->RemoveListener(this);
    file_.reset();
    setAside_.clear();
    for (Field *f : fieldList_)
        f->Unbind();
    fieldList_.clear();
    rows_.clear();
    cur_ = nullptr;
    curPos_ = -1;
    bof_ = eof_ = true;
    state_ = DataSetState::Inactive;
    Notify(DataEvent::ActiveChanged);
    DoEvent(AfterClose);
}

void Table::RaiseInactive() const
{
    throw EDatabaseError(QStringLiteral("Die Tabelle %1 ist nicht geöffnet.").arg(name_));
}

// ---------------------------------------------------------------- fields

Field &Table::DefineField(const QString &name)
{
    auto it = fieldStore_.find(name);
    if (it != fieldStore_.end())
        return *it->second;
    auto f = std::make_unique<Field>(this, name);
    Field &ref = *f;
    fieldStore_.emplace(name, std::move(f));
    return ref;
}

Field *Table::FindField(const QString &name)
{
    auto it = fieldStore_.find(name);
    if (it == fieldStore_.end())
        return nullptr;
    if (Active() && it->second->Index() < 0)
        return nullptr; // a persistent field the file does not have
    return it->second.get();
}

Field &Table::FieldByName(const QString &name)
{
    Field *f = FindField(name);
    if (!f)
        throw EDatabaseError(QStringLiteral("%1: Feld '%2' nicht gefunden.").arg(name_, name));
    return *f;
}

QVariant Table::FieldValues(const QString &names) const
{
    QStringList list = SplitFields(names);
    QVariantList out;
    for (const QString &n : list) {
        int i = file_ ? file_->FieldIndex(n) : -1;
        if (i < 0)
            throw EDatabaseError(QStringLiteral("%1: Feld '%2' nicht gefunden.").arg(name_, n));
        out << CurrentValue(i);
    }
    if (out.size() == 1)
        return out.front();
    return out;
}

const QVariant &Table::CurrentValue(int fieldIndex) const
{
    if (evalValues_)
        return evalValues_[size_t(fieldIndex)];
    if (state_ == DataSetState::Edit) {
        for (const FieldValue &e : edits_)
            if (e.Field == fieldIndex)
                return e.Value;
        return cur_->Values[size_t(fieldIndex)];
    }
    if (state_ == DataSetState::Insert)
        return buf_[size_t(fieldIndex)];
    if (cur_)
        return cur_->Values[size_t(fieldIndex)];
    return kNull;
}

void Table::SetCurrentValue(Field &f, const QVariant &v) { SetCurrentValue(f, QVariant(v)); }

void Table::SetCurrentValue(Field &f, QVariant &&v)
{
    if (!Editing())
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 ist nicht im Bearbeitungs- oder "
                                            "Einfügemodus.").arg(name_));
    if (state_ == DataSetState::Edit)
        SetEdited(f.Index(), std::move(v));
    else
        buf_[size_t(f.Index())] = std::move(v);
    modified_ = true;
    Notify(DataEvent::FieldChanged, &f);
    if (f.OnChange)
        f.OnChange(f);
}

void Table::SetEdited(int field, QVariant &&v)
{
    for (FieldValue &e : edits_)
        if (e.Field == field) {
            e.Value = std::move(v);
            return;
        }
    edits_.append({field, std::move(v)});
}

void Table::NullBuffer()
{
    // The buffer is kept from insert to insert (a posted insert leaves it all null): only what
    // it still holds is cleared.
    for (QVariant &v : buf_)
        if (HoldsValue(v))
            v = QVariant();
}

void Table::ClearEdit()
{
    // Only an insert fills the buffer; an edit (of a sailor: 74 fields) need not look at it.
    if (state_ == DataSetState::Insert)
        NullBuffer();
    edits_.clear();
    modified_ = false;
}

QVariant Table::StoredValue(const Record *r, int fieldIndex) const
{
    return r ? r->Values[size_t(fieldIndex)] : QVariant();
}

// ---------------------------------------------------------------- order, filter, range

QStringList Table::CurrentIndexFields() const
{
    QStringList out;
    if (!file_)
        return out;
    for (const KeyPart &k : keyParts_)
        out << file_->Fields()[size_t(k.field)].Name;
    return out;
}

void Table::BuildKeyParts()
{
    keyParts_.clear();
    orderKey_.clear();
    if (!file_)
        return;
    QStringList fields;
    IndexOptions opts;
    if (!indexFieldNames_.isEmpty()) {
        fields = SplitFields(indexFieldNames_);
        for (const IndexDef &d : file_->Indexes())
            if (d.FieldList().join(';').compare(fields.join(';'), Qt::CaseInsensitive) == 0)
                opts = d.Options;
    } else if (!indexName_.isEmpty()) {
        const IndexDef *found = nullptr;
        for (const IndexDef &d : file_->Indexes())
            if (!d.IsPrimary() && d.Name.compare(indexName_, Qt::CaseInsensitive) == 0)
                found = &d;
        if (!found)
            throw EDatabaseError(QStringLiteral("%1: Index '%2' nicht gefunden.").arg(name_, indexName_));
        fields = found->FieldList();
        opts = found->Options;
    } else if (const IndexDef *pk = file_->PrimaryIndex()) {
        fields = pk->FieldList();
        opts = pk->Options;
    }
    for (const QString &n : fields) {
        int i = file_->FieldIndex(n);
        if (i < 0)
            throw EDatabaseError(QStringLiteral("%1: Feld '%2' nicht gefunden.").arg(name_, n));
        keyParts_.push_back(KeyPart{i, file_->Fields()[size_t(i)].Type,
                                    opts.testFlag(IndexOption::CaseInsensitive),
                                    opts.testFlag(IndexOption::Descending)});
        orderKey_.push_back(OrderPart{i, keyParts_.back().caseInsensitive, keyParts_.back().descending});
    }
    PrepareRange();
}

void Table::PrepareRange()
{
    // A range is compared with every record a rebuild looks at: its values are converted once.
    rangeStartKey_ = MakeSearchKey(std::span<const QVariant>(rangeStart_.constData(), size_t(rangeStart_.size())));
    rangeEndKey_ = MakeSearchKey(std::span<const QVariant>(rangeEnd_.constData(), size_t(rangeEnd_.size())));
}

void Table::SetIndexName(const QString &name) { SetOrder(name, QString()); }

void Table::SetIndexFieldNames(const QString &fields) { SetOrder(QString(), fields); }

void Table::SetOrder(const QString &name, const QString &fields)
{
    if (!Active()) {
        indexName_ = name;
        indexFieldNames_ = fields;
        return;
    }
    CheckBrowseMode();
    QString oldName = indexName_, oldFields = indexFieldNames_;
    const OrderKey oldOrder = orderKey_;
    indexName_ = name;
    indexFieldNames_ = fields;
    try {
        BuildKeyParts();
    } catch (...) {
        indexName_ = oldName;
        indexFieldNames_ = oldFields;
        BuildKeyParts();
        throw;
    }
    // The rows follow every post in their order: the order they already have needs no sort.
    if (orderKey_ != oldOrder || RowsMayBeStale())
        Rebuild();
    Notify(DataEvent::DataSetChanged);
}

bool Table::RowsMayBeStale() const
{
    // Only a change told while another is being told, or a record test (the program's own code,
    // which may ask anything), can leave the rows other than a rebuild would make them.
    return !file_ || file_->OrderMayBeStale() || OnFilterRecord;
}

void Table::ParseFilter()
{
    filterExpr_.reset();
    filterFields_.clear();
    filterError_.clear();
    if (!file_ || filterText_.trimmed().isEmpty())
        return;
    try {
        filterExpr_ = FilterExpr::Parse(filterText_, file_->Fields());
        filterExpr_->AddFields(filterFields_);
    } catch (const EDatabaseError &e) {
        filterError_ = e.Message();
    }
}

void Table::SetFilter(const QString &text)
{
    if (!Active()) {
        filterText_ = text;
        return;
    }
    if (filtered_)
        CheckBrowseMode();
    // The rows follow every post through the filter: the same filter again shows the same rows.
    if (filtered_ && text == filterText_ && filterError_.isEmpty() && !RowsMayBeStale()) {
        Notify(DataEvent::DataSetChanged);
        First();
        return;
    }
    if (!CanSetRowsAside()) {
        if (RowsMayBeStale())
            setAside_.clear();
    } else {
        SetAsideRows now = RowsToSetAside();
        filterText_ = text;
        if (TakeSetAside()) {
            // Back to a filter set aside: its rows are still what a rebuild would make.
            KeepSetAside(std::move(now));
            ParseFilter();
            Notify(DataEvent::DataSetChanged);
            First();
            return;
        }
        KeepSetAside(std::move(now));
    }
    filterText_ = text;
    ParseFilter();
    if (!filtered_)
        return;
    if (!filterError_.isEmpty()) {
        QString err = filterError_;
        Rebuild();
        Notify(DataEvent::DataSetChanged);
        throw EDatabaseError(err);
    }
    Rebuild(GoneCurrent::ToFirst); // First() follows
    Notify(DataEvent::DataSetChanged);
    First();
}

void Table::SetFiltered(bool on)
{
    if (!Active()) {
        filtered_ = on;
        return;
    }
    CheckBrowseMode();
    if (on && !filterError_.isEmpty())
        throw EDatabaseError(filterError_);
    if (filtered_ != on) {
        // The rows of the filter switched off are set aside, those of one switched on taken
        // back where they were set aside.
        std::optional<SetAsideRows> now;
        if (CanSetRowsAside())
            now = RowsToSetAside();
        filtered_ = on;
        if (!(on && CanSetRowsAside() && TakeSetAside()))
            Rebuild(GoneCurrent::ToFirst); // First() follows
        if (now)
            KeepSetAside(std::move(*now));
        Notify(DataEvent::DataSetChanged);
    }
    First();
}

Table::SetAsideRows Table::RowsToSetAside()
{
    SetAsideRows now{filterText_, filterOptions_, orderKey_, filterFields_, std::move(rows_), rowsAt_};
    for (const OrderPart &o : orderKey_)
        now.fields.push_back(o.Field);
    rows_.clear();
    return now;
}

bool Table::TakeSetAside()
{
    const auto kept = std::find_if(setAside_.begin(), setAside_.end(), [&](const SetAsideRows &a) {
        return a.filter == filterText_ && a.options == filterOptions_ && a.order == orderKey_;
    });
    if (kept == setAside_.end())
        return false;
    const int oldPos = curPos_;
    rows_ = std::move(kept->rows);
    rowsAt_ = kept->at;
    rowsTested_ = false;
    setAside_.erase(kept);
    KeepCurrentAfterRebuild(oldPos, GoneCurrent::ToFirst); // First() follows
    return true;
}

void Table::KeepSetAside(SetAsideRows &&rows)
{
    std::erase_if(setAside_, [&](const SetAsideRows &a) {
        return a.filter == rows.filter && a.options == rows.options && a.order == rows.order;
    });
    if (setAside_.size() >= kSetAsideMax)
        setAside_.erase(setAside_.begin());
    setAside_.push_back(std::move(rows));
}

void Table::SetFilterOptions(FilterOptions o)
{
    if (!Active() || !filtered_) {
        filterOptions_ = o;
        return;
    }
    CheckBrowseMode();
    filterOptions_ = o;
    Rebuild(GoneCurrent::ToFirst); // First() follows
    Notify(DataEvent::DataSetChanged);
    First();
}

QString Table::QuoteFilterValue(const QString &value, bool allowPrefix)
{
    QString v = value;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    if (!allowPrefix && v.endsWith(QLatin1Char('*'))) {
        // A trailing '*' would turn the value into a prefix test; '*' then is matched as a range
        // is not expressible, so such a value is refused rather than matched wrongly.
        throw EDatabaseError(QStringLiteral("Der Wert \"%1\" kann nicht gefiltert werden.").arg(value));
    }
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

void Table::SetRange(const QVariantList &start, const QVariantList &end)
{
    CheckActive();
    CheckBrowseMode();
    rangeActive_ = true;
    rangeStart_ = start;
    rangeEnd_ = end;
    PrepareRange();
    Rebuild(GoneCurrent::ToFirst); // First() follows
    Notify(DataEvent::DataSetChanged);
    First();
}

void Table::CancelRange()
{
    CheckActive();
    CheckBrowseMode();
    rangeActive_ = false;
    rangeStart_.clear();
    rangeEnd_.clear();
    PrepareRange();
    Rebuild(GoneCurrent::ToFirst); // First() follows
    Notify(DataEvent::DataSetChanged);
    First();
}

// ---------------------------------------------------------------- master and detail

void Table::SetMasterSource(DataSource *src)
{
    if (masterSource_ == src)
        return;
    if (masterSource_)
        masterSource_->RemoveDetail(this);
    masterSource_ = src;
    if (masterSource_)
        masterSource_->AddDetail(this);
    if (Active()) {
        CheckBrowseMode(); // under the link it had
        masterActive_ = masterSource_ && !masterLinkFields_.empty();
        masterValues_ = MasterValues();
        Rebuild(GoneCurrent::ToFirst); // First() follows
        Notify(DataEvent::DataSetChanged);
        First();
    }
}

void Table::SetMasterFields(const QString &fields)
{
    masterFields_ = fields;
    masterFieldNames_ = SplitFields(fields);
    if (!Active())
        return;
    CheckBrowseMode();
    masterLinkFields_.clear();
    for (const QString &n : masterFieldNames_) {
        int i = file_->FieldIndex(n);
        if (i < 0)
            throw EDatabaseError(QStringLiteral("%1: Feld '%2' nicht gefunden.").arg(name_, n));
        masterLinkFields_.push_back(i);
    }
    masterActive_ = masterSource_ && !masterLinkFields_.empty();
    masterValues_ = MasterValues();
    Rebuild(GoneCurrent::ToFirst); // First() follows
    Notify(DataEvent::DataSetChanged);
    First();
}

std::vector<QVariant> Table::MasterValues() const
{
    std::vector<QVariant> out;
    if (!masterActive_)
        return out;
    Table *m = masterSource_->DataSet();
    if (!m || !m->Active() || (m->IsEmpty() && m->State() != DataSetState::Insert))
        return out; // no master record: the detail shows nothing
    for (const QString &n : masterFieldNames_) {
        int i = m->file_->FieldIndex(n);
        out.push_back(i >= 0 ? m->CurrentValue(i) : QVariant());
    }
    return out;
}

void Table::MasterChanged(const Field *changed)
{
    if (!Active() || !masterActive_)
        return;
    // A sailor's points change on every post of a write-back; only the key leads the crew.
    if (changed && std::none_of(masterFieldNames_.begin(), masterFieldNames_.end(), [&](const QString &n) {
            return n.compare(changed->FieldName(), Qt::CaseInsensitive) == 0;
        }))
        return;
    const auto followed = [this](const std::vector<QVariant> &now) {
        bool same = now.size() == masterValues_.size();
        for (size_t i = 0; same && i < now.size(); ++i)
            same = SameValue(masterValues_[i], now[i], FieldType::String, true, false) &&
                   HoldsValue(now[i]) == HoldsValue(masterValues_[i]);
        return same;
    };
    if (followed(MasterValues()))
        return;
    CheckBrowseMode();
    // The post of a pending edit may have moved the master again (and this view with it, while
    // the post was told): its values are read anew.
    std::vector<QVariant> now = MasterValues();
    if (followed(now))
        return;
    masterValues_ = std::move(now);
    Rebuild(GoneCurrent::ToFirst); // First() follows
    Notify(DataEvent::DataSetChanged);
    First();
}

// ---------------------------------------------------------------- visible rows

int Table::CompareRecords(ValueSpan a, ValueSpan b) const
{
    for (const KeyPart &k : keyParts_) {
        int c = CompareHeld(a[size_t(k.field)], b[size_t(k.field)], k.type, k.caseInsensitive);
        if (c != 0)
            return k.descending ? -c : c;
    }
    return 0;
}

bool Table::Less(const Record *a, const Record *b) const { return Less(a, a->Values, b, b->Values); }

bool Table::Less(const Record *a, ValueSpan av, const Record *b, ValueSpan bv) const
{
    int c = CompareRecords(av, bv);
    if (c != 0)
        return c < 0;
    return a->Id < b->Id;
}

Table::SearchKey Table::MakeSearchKey(std::span<const QVariant> values) const
{
    SearchKey key;
    const size_t parts = std::min(values.size(), keyParts_.size());
    for (size_t i = 0; i < parts; ++i) {
        const KeyPart &k = keyParts_[i];
        const QVariant &want = values[i];
        SearchPart p;
        if (k.type == FieldType::String) {
            if (HoldsValue(want))
                p.text = want.toString();
        } else {
            // A text is read as a number; a blank one is null; any other text is compared as
            // the stored values compare with it (as 0).
            p.value = want;
            if (HeldTypeId(want) == QMetaType::QString) {
                double d = 0;
                if (TryStrToFloat(want.toString(), &d))
                    p.value = d;
                else if (want.toString().trimmed().isEmpty())
                    p.value = QVariant();
            }
        }
        key.push_back(std::move(p));
    }
    return key;
}

// Compares a record's key with a search key (text keys compared as the index compares them;
// the last text part optionally as a prefix).
int Table::CompareKeyTo(ValueSpan values, const SearchKey &key, bool partialLastString) const
{
    const int parts = int(key.size());
    for (int i = 0; i < parts; ++i) {
        const KeyPart &k = keyParts_[size_t(i)];
        const SearchPart &want = key[i];
        const QVariant &have = values[size_t(k.field)];
        if (k.type == FieldType::String) {
            const QString *held = HeldText(have);
            const QString converted = held || !HoldsValue(have) ? QString() : have.toString();
            QStringView h = held ? QStringView(*held) : QStringView(converted);
            if (partialLastString && i == parts - 1)
                h = h.left(want.text.size());
            const int c = CompareTexts(h, want.text, k.caseInsensitive);
            if (c != 0)
                return k.descending ? -c : c;
            continue;
        }
        int c = CompareHeld(have, want.value, k.type, false);
        if (c != 0)
            return k.descending ? -c : c;
    }
    return 0;
}

bool Table::Visible(const Record *r) const { return Visible(r->Values, r); }

bool Table::Visible(ValueSpan values, const Record *) const
{
    if (masterActive_) {
        if (masterValues_.empty())
            return false;
        for (size_t i = 0; i < masterLinkFields_.size() && i < masterValues_.size(); ++i) {
            int f = masterLinkFields_[i];
            if (!SameValue(values[size_t(f)], masterValues_[i], file_->Fields()[size_t(f)].Type, true,
                           false))
                return false;
        }
    }
    if (rangeActive_) {
        if (!rangeStartKey_.isEmpty() && CompareKeyTo(values, rangeStartKey_, false) < 0)
            return false;
        if (!rangeEndKey_.isEmpty() && CompareKeyTo(values, rangeEndKey_, false) > 0)
            return false;
    }
    if (filtered_) {
        if (filterExpr_ &&
            !filterExpr_->Eval(values, filterOptions_.testFlag(FilterOption::CaseInsensitive),
                               !filterOptions_.testFlag(FilterOption::NoPartialCompare)))
            return false;
        if (OnFilterRecord) {
            rowsTested_ = true;
            auto self = const_cast<Table *>(this);
            const QVariant *saved = self->evalValues_;
            self->evalValues_ = values.data();
            bool keep = false;
            try {
                keep = self->OnFilterRecord(*self);
            } catch (...) {
                self->evalValues_ = saved;
                throw;
            }
            self->evalValues_ = saved;
            if (!keep)
                return false;
        }
    }
    return true;
}

int Table::PosOf(const Record *r) const { return r ? PosOf(r, r->Values) : -1; }

int Table::RowNear(const Record *r, int hint) const
{
    const int n = int(rows_.size());
    for (int p : {hint, hint + 1, hint - 1})
        if (p >= 0 && p < n && rows_[size_t(p)] == r)
            return p;
    return -1;
}

int Table::RowOf(const Record *r, int hint) const
{
    if (!r)
        return -1;
    const int p = RowNear(r, hint);
    return p >= 0 ? p : PosOf(r, r->Values);
}

int Table::PosOf(const Record *r, ValueSpan values) const
{
    if (!r)
        return -1;
    if (file_ && file_->OrderMayBeStale()) {
        auto it = std::find(rows_.begin(), rows_.end(), r);
        return it == rows_.end() ? -1 : int(it - rows_.begin());
    }
    return BinaryPosOf(r, values);
}

int Table::BinaryPosOf(const Record *r, ValueSpan values) const
{
    // The rows are in index order with the row id last, so every record has exactly one place.
    auto it = std::lower_bound(rows_.begin(), rows_.end(), r, [&](const Record *x, const Record *) {
        return Less(x, x == r ? values : x->Values, r, values);
    });
    return it != rows_.end() && *it == r ? int(it - rows_.begin()) : -1;
}

void Table::Rebuild(GoneCurrent gone)
{
    int oldPos = curPos_;
    rows_.clear();
    rowsTested_ = false;
    if (!file_)
        return;
    rowsAt_ = file_->LastChange();
    if (keyParts_.empty()) {
        // Row-id order is the order the file holds the records in.
        for (const auto &r : file_->Records())
            if (Visible(r.get()))
                rows_.push_back(r.get());
    } else {
        // All records in this view's order, sorted once for every view of the file with the
        // same order until a change could alter it; the visible ones keep that order.
        const OrderKey &key = orderKey_;
        const std::vector<Record *> *all = file_->SortedOrder(key);
        if (!all) {
            std::vector<Record *> sorted;
            sorted.reserve(file_->Records().size());
            for (const auto &r : file_->Records())
                sorted.push_back(r.get());
            // The row id decides between equal keys: the order is total, no stable sort needed.
            std::sort(sorted.begin(), sorted.end(), [this](const Record *a, const Record *b) { return Less(a, b); });
            all = &file_->KeepSortedOrder(key, std::move(sorted));
        }
        if (!masterActive_ && !rangeActive_ && !filtered_) {
            rows_ = RowVector(*all); // nothing hides a record: none need be read
        } else {
            // A record filter is the program's code, which might change the file and with it the
            // kept order: it sees a copy.
            std::vector<Record *> copy;
            if (OnFilterRecord && filtered_)
                copy = *all;
            for (Record *r : copy.empty() ? *all : copy)
                if (Visible(r))
                    rows_.push_back(r);
        }
    }
    KeepCurrentAfterRebuild(oldPos, gone);
}

void Table::KeepCurrentAfterRebuild(int oldPos, GoneCurrent gone)
{
    int p = PosOf(cur_);
    if (p >= 0) {
        curPos_ = p;
        return;
    }
    // The current record left the visible set: its neighbour takes its place, or the first row
    // where the view goes there next (a detail would otherwise follow a record on the way).
    if (cur_ && gone == GoneCurrent::ToItsPlace)
        CurrentLeft(std::max(oldPos, 0));
    else
        PlaceCurrentAt(rows_.empty() ? -1 : 0);
}

bool Table::CurrentLeft(int pos)
{
    const bool editEnded = state_ == DataSetState::Edit;
    if (editEnded) {
        ClearEdit();
        state_ = DataSetState::Browse;
    }
    if (rows_.empty()) {
        PlaceCurrentAt(-1);
        bof_ = eof_ = true;
    } else if (pos >= int(rows_.size())) {
        PlaceCurrentAt(int(rows_.size()) - 1);
        eof_ = true; // the last record went: a walk with Next ends here
    } else {
        PlaceCurrentAt(pos);
    }
    return editEnded;
}

void Table::PlaceFirstCurrent(int pos)
{
    PlaceCurrentAt(pos);
    bof_ = pos == 0;
    eof_ = false;
}

bool Table::CanSetRowsAside() const
{
    // Rows that a master, a range or the program's record test decide are not set aside.
    return filtered_ && filterError_.isEmpty() && !masterActive_ && !rangeActive_ && !RowsMayBeStale() && !rowsTested_;
}

void Table::PlaceCurrentAt(int pos)
{
    if (pos < 0 || rows_.empty()) {
        cur_ = nullptr;
        curPos_ = -1;
        return;
    }
    pos = std::clamp(pos, 0, int(rows_.size()) - 1);
    cur_ = rows_[size_t(pos)];
    curPos_ = pos;
}

int Table::CurrentRow() const
{
    if (state_ == DataSetState::Insert)
        return insertRow_;
    return curPos_;
}

// ---------------------------------------------------------------- notifications

void Table::AttachSource(DataSource *src)
{
    if (std::find(sources_.begin(), sources_.end(), src) == sources_.end())
        sources_.push_back(src);
    CountDetailSources();
}

void Table::DetachSource(DataSource *src)
{
    sources_.erase(std::remove(sources_.begin(), sources_.end(), src), sources_.end());
    CountDetailSources();
}

void Table::CountDetailSources()
{
    detailSources_ = int(std::count_if(sources_.begin(), sources_.end(), [](const DataSource *s) { return s->HasDetails(); }));
}

void Table::NotifySources(DataEvent e, Field *f, int pos, int pos2)
{
    // Copied, as a source may detach while it is told; kept on the stack for the usual few.
    QVarLengthArray<DataSource *, 8> sources(sources_.begin(), sources_.end());
    for (DataSource *s : sources)
        s->Dispatch(e, f, pos, pos2, disableCount_ > 0);
}

void Table::SetState(DataSetState s)
{
    if (state_ == s)
        return;
    state_ = s;
    Notify(DataEvent::StateChanged);
}

void Table::DisableControls() { ++disableCount_; }

void Table::EnableControls()
{
    if (disableCount_ == 0)
        return;
    if (--disableCount_ == 0 && changedWhileDisabled_) {
        changedWhileDisabled_ = false;
        Notify(DataEvent::DataSetChanged);
    }
}

// ---------------------------------------------------------------- navigation

void Table::ScrollTo(int pos, bool checkBrowse)
{
    if (checkBrowse)
        CheckBrowseMode();
    DoEvent(BeforeScroll);
    PlaceCurrentAt(pos);
    Notify(DataEvent::RecordScrolled);
    DoEvent(AfterScroll);
}

void Table::First()
{
    CheckActive();
    CheckBrowseMode();
    DoEvent(BeforeScroll);
    PlaceCurrentAt(rows_.empty() ? -1 : 0);
    bof_ = true;
    eof_ = rows_.empty();
    Notify(DataEvent::RecordScrolled);
    DoEvent(AfterScroll);
}

void Table::Last()
{
    CheckActive();
    CheckBrowseMode();
    DoEvent(BeforeScroll);
    PlaceCurrentAt(rows_.empty() ? -1 : int(rows_.size()) - 1);
    eof_ = true;
    bof_ = rows_.empty();
    Notify(DataEvent::RecordScrolled);
    DoEvent(AfterScroll);
}

void Table::Next() { MoveBy(1); }
void Table::Prior() { MoveBy(-1); }

int Table::MoveBy(int distance)
{
    CheckActive();
    CheckBrowseMode();
    DoEvent(BeforeScroll);
    int moved = 0;
    if (!rows_.empty()) {
        int from = curPos_ < 0 ? 0 : curPos_;
        int to = std::clamp(from + distance, 0, int(rows_.size()) - 1);
        moved = to - from;
        PlaceCurrentAt(to);
    }
    if (distance > 0) {
        bof_ = false;
        eof_ = moved < distance;
    } else if (distance < 0) {
        eof_ = false;
        bof_ = moved > distance;
    }
    if (moved != 0)
        Notify(DataEvent::RecordScrolled);
    DoEvent(AfterScroll);
    return moved;
}

int Table::RecNo() const
{
    if (!Active())
        return 0;
    return curPos_ + 1;
}

void Table::SetRecNo(int recNo) { MoveToRow(recNo - 1); }

void Table::MoveToRow(int row)
{
    CheckActive();
    CheckBrowseMode();
    if (row < 0 || row >= int(rows_.size()))
        return;
    DoEvent(BeforeScroll);
    PlaceCurrentAt(row);
    ResetFlagsAfterMove();
    Notify(DataEvent::RecordScrolled);
    DoEvent(AfterScroll);
}

// ---------------------------------------------------------------- search

bool Table::FindKey(const QVariantList &values)
{
    return FindKey(std::span<const QVariant>(values.constData(), size_t(values.size())));
}

bool Table::FindKey(std::initializer_list<QVariant> values)
{
    return FindKey(std::span<const QVariant>(values.begin(), values.size()));
}

bool Table::FindKey(std::span<const QVariant> values)
{
    CheckActive();
    CheckBrowseMode();
    if (keyParts_.empty())
        throw EDatabaseError(QStringLiteral("%1: kein Index aktiv.").arg(name_));
    const SearchKey key = MakeSearchKey(values);
    DoEvent(BeforeScroll);
    const auto compare = [&](size_t p) { return CompareKeyTo(rows_[p]->Values, key, false); };
    // A walk that finds key after key (a write-back: the races of one boat one after another)
    // mostly wants the current row or the next: two comparisons tell before a binary search,
    // and the second tells whether the key is there.
    auto it = rows_.end();
    int there = 1; // how the row at `it` compares with the key
    if (curPos_ >= 0 && size_t(curPos_) < rows_.size()) {
        const size_t c = size_t(curPos_);
        const int here = compare(c);
        if (here < 0) {
            if (c + 1 < rows_.size()) {
                if (const int next = compare(c + 1); next >= 0) {
                    it = rows_.begin() + std::ptrdiff_t(c + 1);
                    there = next;
                }
            }
        } else if (c == 0 || compare(c - 1) < 0) {
            it = rows_.begin() + std::ptrdiff_t(c);
            there = here;
        }
    }
    if (it == rows_.end()) {
        it = std::lower_bound(rows_.begin(), rows_.end(), key, [&](const Record *r, const SearchKey &k) {
            return CompareKeyTo(r->Values, k, false) < 0;
        });
        if (it != rows_.end())
            there = compare(size_t(it - rows_.begin()));
    }
    if (it == rows_.end() || there != 0)
        return false;
    PlaceCurrentAt(int(it - rows_.begin()));
    ResetFlagsAfterMove();
    Notify(DataEvent::RecordScrolled);
    DoEvent(AfterScroll);
    return true;
}

void Table::FindNearest(const QVariantList &values)
{
    CheckActive();
    CheckBrowseMode();
    if (keyParts_.empty())
        throw EDatabaseError(QStringLiteral("%1: kein Index aktiv.").arg(name_));
    const SearchKey key = MakeSearchKey(std::span<const QVariant>(values.constData(), size_t(values.size())));
    DoEvent(BeforeScroll);
    auto it = std::lower_bound(rows_.begin(), rows_.end(), key, [&](const Record *r, const SearchKey &k) {
        return CompareKeyTo(r->Values, k, false) < 0;
    });
    int pos = it == rows_.end() ? int(rows_.size()) - 1 : int(it - rows_.begin());
    PlaceCurrentAt(pos);
    ResetFlagsAfterMove();
    if (it == rows_.end())
        eof_ = true;
    Notify(DataEvent::RecordScrolled);
    DoEvent(AfterScroll);
}

namespace {

struct LocateSpec {
    std::vector<int> fields;
    QVariantList values;
};

} // namespace

static LocateSpec MakeLocateSpec(const TableFile *file, const QString &tableName,
                                 const QString &fields, const QVariant &values)
{
    LocateSpec s;
    for (const QString &n : SplitFields(fields)) {
        int i = file->FieldIndex(n);
        if (i < 0)
            throw EDatabaseError(QStringLiteral("%1: Feld '%2' nicht gefunden.").arg(tableName, n));
        s.fields.push_back(i);
    }
    if (s.fields.size() == 1)
        s.values << (HeldTypeId(values) == QMetaType::QVariantList ? values.toList().value(0) : values);
    else
        s.values = values.toList();
    if (s.values.size() != qsizetype(s.fields.size()))
        throw EDatabaseError(QStringLiteral("%1: Anzahl der Suchwerte passt nicht.").arg(tableName));
    return s;
}

int Table::KeyRow(const std::vector<int> &fields, const QVariantList &values, bool ci) const
{
    // Texts of a key that compares as the look-up does: case-insensitive keys serve both kinds
    // (the records found are compared as asked), a case-sensitive one only an exact look-up.
    const std::vector<int> &key = file_->KeyFields();
    if (key.empty() || key.size() != fields.size() || (ci && !file_->KeyCaseInsensitive()))
        return -2;
    std::vector<QVariant> probe(file_->Fields().size());
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t f = size_t(fields[i]);
        if (file_->Fields()[f].Type != FieldType::String || !HeldText(values[qsizetype(i)]) ||
            std::find(key.begin(), key.end(), fields[i]) == key.end() || HoldsValue(probe[f]))
            return -2;
        probe[f] = values[qsizetype(i)];
    }
    int row = -1;
    file_->ForEachWithKey(probe, [&](const Record *r) {
        for (size_t i = 0; i < fields.size(); ++i)
            if (!SameValue(r->Values[size_t(fields[i])], values[qsizetype(i)], FieldType::String, ci, false))
                return;
        const int pos = PosOf(r);
        if (pos >= 0 && (row < 0 || pos < row))
            row = pos;
    });
    return row;
}

bool Table::Locate(const QString &fields, const QVariant &values, LocateOptions options)
{
    CheckActive();
    CheckBrowseMode();
    LocateSpec s = MakeLocateSpec(file_.get(), name_, fields, values);
    bool ci = options.testFlag(LocateOption::CaseInsensitive);
    bool partial = options.testFlag(LocateOption::PartialKey);
    DoEvent(BeforeScroll);
    const auto found = [&](int p) {
        PlaceCurrentAt(p);
        ResetFlagsAfterMove();
        Notify(DataEvent::RecordScrolled);
        DoEvent(AfterScroll);
        return true;
    };
    if (const int row = partial ? -2 : KeyRow(s.fields, s.values, ci); row != -2)
        return row >= 0 && found(row);
    for (size_t p = 0; p < rows_.size(); ++p) {
        const Record *r = rows_[p];
        bool all = true;
        for (size_t i = 0; all && i < s.fields.size(); ++i) {
            int f = s.fields[i];
            all = SameValue(r->Values[size_t(f)], s.values[qsizetype(i)], file_->Fields()[size_t(f)].Type,
                            ci, partial);
        }
        if (all)
            return found(int(p));
    }
    return false;
}

QVariant Table::Lookup(const QString &keyFields, const QVariant &keyValues, const QString &resultFields)
{
    CheckActive();
    LocateSpec s = MakeLocateSpec(file_.get(), name_, keyFields, keyValues);
    QStringList res = SplitFields(resultFields);
    std::vector<int> resIdx;
    for (const QString &n : res) {
        int i = file_->FieldIndex(n);
        if (i < 0)
            throw EDatabaseError(QStringLiteral("%1: Feld '%2' nicht gefunden.").arg(name_, n));
        resIdx.push_back(i);
    }
    const auto result = [&](const Record *r) -> QVariant {
        if (resIdx.size() == 1)
            return r->Values[size_t(resIdx[0])];
        QVariantList out;
        for (int i : resIdx)
            out << r->Values[size_t(i)];
        return out;
    };
    if (const int row = KeyRow(s.fields, s.values, false); row != -2)
        return row >= 0 ? result(rows_[size_t(row)]) : QVariant();
    for (const Record *r : rows_) {
        bool all = true;
        for (size_t i = 0; all && i < s.fields.size(); ++i) {
            int f = s.fields[i];
            all = SameValue(r->Values[size_t(f)], s.values[qsizetype(i)], file_->Fields()[size_t(f)].Type,
                            false, false);
        }
        if (all)
            return result(r);
    }
    return QVariant();
}

// ---------------------------------------------------------------- bookmarks

Bookmark Table::GetBookmark() const { return cur_ ? cur_->Id : 0; }

bool Table::BookmarkValid(Bookmark b) const
{
    return b != 0 && file_ && PosOf(file_->RecordById(b)) >= 0;
}

void Table::GotoBookmark(Bookmark b)
{
    CheckActive();
    CheckBrowseMode();
    const int pos = b == 0 ? -1 : PosOf(file_->RecordById(b));
    if (pos < 0)
        throw EDatabaseError(QStringLiteral("%1: Datensatz nicht gefunden.").arg(name_));
    DoEvent(BeforeScroll);
    PlaceCurrentAt(pos);
    ResetFlagsAfterMove();
    Notify(DataEvent::RecordScrolled);
    DoEvent(AfterScroll);
}

// ---------------------------------------------------------------- editing

void Table::CheckBrowseMode()
{
    CheckActive();
    if (Editing()) {
        Notify(DataEvent::UpdateRecord);
        if (modified_)
            Post();
        else
            Cancel();
    }
}

void Table::Edit()
{
    CheckActive();
    if (Editing())
        return;
    if (rows_.empty()) {
        Append();
        return;
    }
    DoEvent(BeforeEdit);
    // The edit holds only the fields it sets (none yet: the last post or cancel emptied it);
    // the others are read from the record.
    edits_.clear();
    modified_ = false;
    SetState(DataSetState::Edit);
    DoEvent(AfterEdit);
}

void Table::Insert()
{
    StartNewRecord(false);
}

void Table::Append()
{
    StartNewRecord(true);
}

void Table::StartNewRecord(bool atEnd)
{
    CheckActive();
    CheckBrowseMode();
    DoEvent(BeforeInsert);
    DoEvent(BeforeScroll);
    insertRow_ = atEnd ? int(rows_.size()) : (curPos_ < 0 ? 0 : curPos_);
    NullBuffer();
    buf_.resize(file_->Fields().size());
    if (masterActive_)
        for (size_t i = 0; i < masterLinkFields_.size() && i < masterValues_.size(); ++i)
            buf_[size_t(masterLinkFields_[i])] = masterValues_[i];
    modified_ = false;
    SetState(DataSetState::Insert);
    try {
        DoEvent(OnNewRecord);
    } catch (...) {
        buf_.clear();
        modified_ = false;
        SetState(DataSetState::Browse);
        throw;
    }
    modified_ = false;
    if (atEnd)
        eof_ = true;
    // The master stands on its new record: its details follow the values it has.
    if (detailSources_ > 0) {
        QVarLengthArray<DataSource *, 8> sources(sources_.begin(), sources_.end());
        for (DataSource *src : sources)
            src->DetailsFollow();
    }
    DoEvent(AfterInsert);
    DoEvent(AfterScroll);
}

QString Table::KeyViolationText() const
{
    return QStringLiteral("Schlüsselverletzung in Tabelle %1.").arg(tableName_);
}

void Table::Post()
{
    CheckActive();
    if (!Editing())
        return;
    Notify(DataEvent::UpdateRecord);
    DoEvent(BeforePost);
    if (!Editing())
        return; // the handler finished the edit itself
    // Inside another batch the post's files are that batch's to commit or roll back.
    std::optional<WriteBatch> together;
    if (!postsTogether_.empty() && !WriteBatch::Active()) {
        std::vector<TableFile *> files{file_.get()};
        for (const Table *t : postsTogether_)
            files.push_back(t->File());
        together.emplace(WriteBatch::AllOrNothing, std::move(files));
    }
    // Once written, the record is what this cursor shows: it leaves its edit as the first to
    // hear of the post (PostWritten), before any other view reacts. A write that fails leaves
    // the edit as it was; a view that fails while told leaves the record written, except in a
    // post written together with other files: there the failure takes the whole post back.
    const auto write = [this](const auto &how) {
        QScopedValueRollback<bool> posting(posting_, true);
        try {
            how();
        } catch (...) {
            if (state_ == DataSetState::Browse)
                Notify(DataEvent::StateChanged);
            throw;
        }
    };
    if (state_ == DataSetState::Insert) {
        size_t keyHash = 0;
        if (file_->FindPrimaryDuplicate(buf_, nullptr, &keyHash))
            throw EDatabaseError(KeyViolationText());
        // The new record takes the edit buffer over (an insert keeps no key: the hash is buf_'s).
        write([&] { file_->Insert(std::move(buf_), this, &keyHash); });
    } else if (std::any_of(edits_.begin(), edits_.end(),
                           [&](const FieldValue &e) { return file_->IsKeyField(e.Field); })) {
        std::vector<QVariant> values(cur_->Values.begin(), cur_->Values.end());
        for (const FieldValue &e : edits_)
            values[size_t(e.Field)] = e.Value;
        // A record that keeps its key keeps it to itself.
        if (!file_->SamePrimaryKey(values, cur_->Values) && file_->FindPrimaryDuplicate(values, cur_))
            throw EDatabaseError(KeyViolationText());
        write([&] { file_->Update(cur_, values, this); });
    } else {
        write([&] { file_->UpdateFields(cur_, edits_, this); });
    }
    Notify(DataEvent::StateChanged);
    Notify(DataEvent::RecordScrolled);
    DoEvent(AfterPost);
    if (together)
        together->Commit();
}

void Table::PostWritten()
{
    posting_ = false;
    ClearEdit(); // an insert's buffer was handed over and is null already
    insertRow_ = -1;
    state_ = DataSetState::Browse; // the controls hear it when the post is done
}

void Table::Cancel()
{
    CheckActive();
    if (!Editing())
        return;
    DoEvent(BeforeCancel);
    bool wasInsert = state_ == DataSetState::Insert;
    if (wasInsert)
        DoEvent(BeforeScroll);
    ClearEdit();
    insertRow_ = -1;
    SetState(DataSetState::Browse);
    Notify(DataEvent::RecordScrolled);
    DoEvent(AfterCancel);
    if (wasInsert)
        DoEvent(AfterScroll);
}

void Table::Delete()
{
    CheckActive();
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (rows_.empty() || !cur_)
        throw EDatabaseError(QStringLiteral("%1: Die Datenmenge ist leer.").arg(name_));
    DoEvent(BeforeDelete);
    DoEvent(BeforeScroll);
    if (state_ == DataSetState::Edit) {
        ClearEdit();
        SetState(DataSetState::Browse);
    }
    file_->Remove(cur_, this);
    DoEvent(AfterDelete);
    DoEvent(AfterScroll);
}

void Table::Refresh()
{
    CheckActive();
    CheckBrowseMode();
    // Rows that heard every change since they were built are what a rebuild would make.
    if (RowsMayBeStale() || rowsTested_ || rowsAt_ != file_->LastChange())
        Rebuild();
    else
        KeepCurrentAfterRebuild(curPos_, GoneCurrent::ToItsPlace);
    Notify(DataEvent::DataSetChanged);
}

// ---------------------------------------------------------------- changes from any cursor

void Table::RecordInserted(Record *r)
{
    setAside_.clear();
    const bool mine = posting_; // the cursor that posts hears first
    const int insertRow = insertRow_;
    if (mine)
        PostWritten();
    if (RowsShowToldChange()) {
        // Built while the insert was told: the record is in the rows already, if it shows.
        if (mine && PosOf(r) >= 0)
            PlaceCurrentAt(PosOf(r));
        return;
    }
    if (file_->OrderMayBeStale()) {
        RebuildWhileTold(mine ? r : nullptr);
        return;
    }
    rowsAt_ = file_->ToldChange();
    if (Visible(r)) {
        // A view that shows every other record of the file holds them in the same sequence as
        // every such view with its order: the first of them searches, the others take its place.
        const bool whole = rows_.size() + 1 == file_->Records().size();
        size_t place = 0;
        if (!whole || !file_->InsertPlace(r, orderKey_, &place)) {
            // Results posted race by race land a steady distance after each other: the search
            // starts where that distance points.
            place = InsertPlaceNear(r, lastInsertPlace_ + insertStride_);
            if (whole)
                file_->NoteInsertPlace(r, orderKey_, place);
        }
        const int pos = int(place);
        rows_.insert(rows_.begin() + std::ptrdiff_t(place), r);
        insertStride_ = place > lastInsertPlace_ ? place - lastInsertPlace_ : 1;
        lastInsertPlace_ = place;
        const bool hadNone = !cur_;
        if (mine)
            cur_ = r;
        curPos_ = RowOf(cur_, mine ? pos : curPos_);
        if (hadNone && !mine)
            PlaceFirstCurrent(pos);
        Notify(DataEvent::RowInserted, nullptr, pos);
        if (hadNone && !mine)
            Notify(DataEvent::RecordScrolled);
        return;
    }
    if (mine) // posted but filtered away: its neighbour becomes current
        PlaceCurrentAt(rows_.empty() ? -1 : std::clamp(insertRow, 0, int(rows_.size()) - 1));
}

void Table::RebuildWhileTold(const Record *posted)
{
    const Record *before = cur_;
    const DataSetState state = state_;
    Rebuild();
    if (posted) {
        if (const int p = PosOf(posted); p >= 0)
            PlaceCurrentAt(p);
    } else if (!before && cur_) {
        PlaceFirstCurrent(curPos_);
    }
    if (state_ != state)
        Notify(DataEvent::StateChanged);
    Notify(DataEvent::DataSetChanged);
    if (cur_ != before)
        Notify(DataEvent::RecordScrolled);
}

size_t Table::InsertPlaceNear(const Record *r, size_t hint) const
{
    // The first row that sorts after r. Batches insert close to their previous insert (results
    // race by race, boats in sail-number order): search outwards from there, doubling the step,
    // then binary within the bracket found.
    const auto less = [this](const Record *a, const Record *b) { return Less(a, b); };
    const size_t n = rows_.size();
    hint = std::min(hint, n);
    size_t lo = 0, hi = n; // the place lies in [lo, hi]
    if (hint > 0 && less(r, rows_[hint - 1])) {
        hi = hint - 1;
        for (size_t step = 1;; step *= 2) {
            if (step > hi) {
                lo = 0;
                break;
            }
            const size_t probe = hi - step;
            if (!less(r, rows_[probe])) {
                lo = probe + 1;
                break;
            }
            hi = probe;
        }
    } else {
        lo = hint;
        for (size_t step = 1;; step *= 2) {
            const size_t probe = lo + step - 1;
            if (probe >= n) {
                hi = n;
                break;
            }
            if (less(r, rows_[probe])) {
                hi = probe;
                break;
            }
            lo = probe + 1;
        }
    }
    return size_t(std::upper_bound(rows_.begin() + std::ptrdiff_t(lo), rows_.begin() + std::ptrdiff_t(hi), r, less) -
                  rows_.begin());
}

bool Table::OrderDependsOn(const std::vector<int> &fields) const
{
    return std::any_of(keyParts_.begin(), keyParts_.end(), [&](const KeyPart &k) {
        return std::find(fields.begin(), fields.end(), k.field) != fields.end();
    });
}

bool Table::OrderOrSetDependsOn(const std::vector<int> &fields) const
{
    if (filtered_ && OnFilterRecord)
        return true; // the program's own test may read anything
    const auto in = [&](int f) { return std::find(fields.begin(), fields.end(), f) != fields.end(); };
    if (OrderDependsOn(fields)) // order and range
        return true;
    if (masterActive_)
        for (int f : masterLinkFields_)
            if (in(f))
                return true;
    if (filtered_ && filterExpr_)
        for (int f : filterFields_)
            if (in(f))
                return true;
    return false;
}

void Table::RecordUpdated(Record *r, const OldValues &old)
{
    if (!setAside_.empty()) {
        if (file_->OrderMayBeStale()) {
            setAside_.clear();
        } else {
            const std::vector<int> &changed = file_->ChangedFields();
            std::erase_if(setAside_, [&](const SetAsideRows &a) {
                return std::any_of(a.fields.begin(), a.fields.end(), [&](int f) {
                    return std::find(changed.begin(), changed.end(), f) != changed.end();
                });
            });
            // The rows kept are what a rebuild would make after this change too.
            for (SetAsideRows &a : setAside_)
                a.at = std::max(a.at, file_->ToldChange());
        }
    }
    if (posting_ && cur_ == r) // the cursor that posts hears first
        PostWritten();
    if (RowsShowToldChange())
        return; // built while the update was told: the record stands where its values put it
    if (file_->OrderMayBeStale()) {
        RebuildWhileTold();
        return;
    }
    rowsAt_ = file_->ToldChange();
    if (cur_ != r && !OrderOrSetDependsOn(file_->ChangedFields())) {
        // Nothing in this view moves, shows or hides: only those who show the row hear of it.
        // Frozen controls hear no rows (they show the whole view again when released), so
        // the row is not even looked for.
        if (sources_.empty())
            return;
        if (disableCount_ > 0) {
            Notify(DataEvent::RowUpdated, nullptr, -1, -1);
            return;
        }
        if (!Visible(r))
            return;
        const int pos = PosOf(r);
        Notify(DataEvent::RowUpdated, nullptr, pos, pos);
        return;
    }
    // The record is found at the place its old values gave it; most posts leave the key as it
    // was, and then nothing in the view moves. A walk posts row after row: the place after the
    // last one found is tried first.
    const bool orderChanged = OrderDependsOn(file_->ChangedFields());
    int oldPos = RowNear(r, cur_ == r ? curPos_ : lastUpdatedPos_ + 1);
    if (oldPos < 0)
        oldPos = PosOf(r, orderChanged ? ValueSpan(old.Get()) : ValueSpan(r->Values));
    lastUpdatedPos_ = oldPos;
    bool vis = Visible(r);
    int newPos = -1;
    const auto less = [this](const Record *a, const Record *b) { return Less(a, b); };
    if (oldPos >= 0 && vis) {
        const int n = int(rows_.size());
        const bool afterPrev = !orderChanged || oldPos == 0 || Less(rows_[size_t(oldPos - 1)], r);
        const bool beforeNext = !orderChanged || oldPos + 1 == n || Less(r, rows_[size_t(oldPos + 1)]);
        if (afterPrev && beforeNext) {
            newPos = oldPos;
        } else if (!afterPrev) {
            // Forward: among the rows before it.
            auto first = rows_.begin();
            auto it = std::upper_bound(first, first + oldPos, r, less);
            newPos = int(it - first);
            std::rotate(it, first + oldPos, first + oldPos + 1);
        } else {
            // Back: among the rows after it.
            auto first = rows_.begin();
            auto it = std::upper_bound(first + oldPos + 1, rows_.end(), r, less);
            newPos = int(it - first) - 1;
            std::rotate(first + oldPos, first + oldPos + 1, it);
        }
    } else if (oldPos >= 0) {
        rows_.erase(rows_.begin() + oldPos);
    } else if (vis) {
        auto it = std::upper_bound(rows_.begin(), rows_.end(), r, less);
        newPos = int(it - rows_.begin());
        rows_.insert(it, r);
    }
    const Record *before = cur_;
    bool editEnded = false;
    if (cur_ == r && !vis)
        editEnded = CurrentLeft(oldPos); // the current record left the visible set
    else if (!cur_ && newPos >= 0)
        PlaceFirstCurrent(newPos); // the first row of an empty view
    else
        curPos_ = RowOf(cur_, cur_ == r ? newPos : curPos_);
    if (editEnded)
        Notify(DataEvent::StateChanged);
    if (oldPos >= 0 && newPos >= 0)
        Notify(DataEvent::RowUpdated, nullptr, oldPos, newPos);
    else if (oldPos >= 0)
        Notify(DataEvent::RowRemoved, nullptr, oldPos);
    else if (newPos >= 0)
        Notify(DataEvent::RowInserted, nullptr, newPos);
    if (cur_ != before)
        Notify(DataEvent::RecordScrolled);
    else if (cur_ == r && state_ == DataSetState::Browse)
        Notify(DataEvent::FieldChanged, nullptr);
}

void Table::RecordDeleting(Record *r)
{
    setAside_.clear();
    if (RowsShowToldChange())
        return; // built while the delete was told: without the record
    if (file_->OrderMayBeStale()) {
        RebuildWhileTold();
        return;
    }
    rowsAt_ = file_->ToldChange();
    int pos = cur_ == r ? RowOf(r, curPos_) : PosOf(r);
    if (pos < 0)
        return;
    rows_.erase(rows_.begin() + pos);
    if (cur_ == r) {
        if (CurrentLeft(pos))
            Notify(DataEvent::StateChanged);
        Notify(DataEvent::RowRemoved, nullptr, pos);
        Notify(DataEvent::RecordScrolled);
        return;
    }
    curPos_ = RowOf(cur_, curPos_);
    Notify(DataEvent::RowRemoved, nullptr, pos);
}

void Table::FileReset()
{
    setAside_.clear();
    if (RowsShowToldChange())
        return; // opened or built while the file was emptied
    rowsAt_ = file_->ToldChange();
    if (Editing()) {
        ClearEdit();
        state_ = DataSetState::Browse;
    }
    // Emptied, or given back by a rollback: the current record is found again by its row id
    // (the file frees the records it replaced only after telling every cursor).
    cur_ = cur_ ? const_cast<Record *>(file_->RecordById(cur_->Id)) : nullptr;
    Rebuild();
    bof_ = eof_ = rows_.empty();
    Notify(DataEvent::DataSetChanged);
}

} // namespace tmk
