#include "lists/RepStGeldU.h"

namespace tmk {

TRepStGeldForm *RepStGeldForm = nullptr;

TRepStGeldForm::TRepStGeldForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("RepStGeldForm");
    setWindowTitle(QStringLiteral("Startgelder"));
}

} // namespace tmk
