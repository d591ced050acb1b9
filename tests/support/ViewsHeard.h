// What the controls of views hear during a write of many records: each view gets a data source of
// the test's own whose link counts the notices, so that a test sees whether the grids and edit
// fields were told of every record or once, at the end.
#pragma once
#include "platform/db/DataSource.h"

#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace tmtest {

class ViewsHeard {
public:
    explicit ViewsHeard(const std::vector<tmk::Table *> &views)
    {
        for (tmk::Table *t : views) {
            auto h = std::make_unique<Hoerer>();
            h->view = t;
            h->source = std::make_unique<tmk::DataSource>(QStringLiteral("Mithoeren"), t);
            h->source->AddLink(h.get());
            hoerer_.push_back(std::move(h));
        }
    }
    ~ViewsHeard()
    {
        for (auto &h : hoerer_)
            h->source->RemoveLink(h.get());
    }
    // Forgets what was heard so far.
    void Vergessen()
    {
        for (auto &h : hoerer_)
            h->gehoert.clear();
    }
    // The views that heard of single rows (inserted, removed, updated): "<view>: <count>".
    QStringList Zeilen() const
    {
        QStringList l;
        for (const auto &h : hoerer_) {
            int n = 0;
            for (const tmk::DataEvent e : {tmk::DataEvent::RowInserted, tmk::DataEvent::RowRemoved,
                                           tmk::DataEvent::RowUpdated})
                n += h->Anzahl(e);
            if (n > 0)
                l << QStringLiteral("%1: %2").arg(h->view->Name()).arg(n);
        }
        return l;
    }
    // How often the view heard that its rows changed as a whole.
    int Ganz(const tmk::Table &view) const
    {
        for (const auto &h : hoerer_)
            if (h->view == &view)
                return h->Anzahl(tmk::DataEvent::DataSetChanged);
        return -1;
    }

private:
    struct Hoerer : tmk::DataLink {
        tmk::Table *view = nullptr;
        std::unique_ptr<tmk::DataSource> source;
        std::map<tmk::DataEvent, int> gehoert;
        void DataChanged(tmk::DataEvent e, tmk::Field *, int, int) override { ++gehoert[e]; }
        int Anzahl(tmk::DataEvent e) const
        {
            const auto it = gehoert.find(e);
            return it == gehoert.end() ? 0 : it->second;
        }
    };
    std::vector<std::unique_ptr<Hoerer>> hoerer_;
};

} // namespace tmtest
