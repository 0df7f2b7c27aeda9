// The "Finished" list of the Video to MP3 tool: the finished conversion tasks from the server's
// `getConvertFinish` replies and their totals.
#pragma once

#include <QVariant>

#include "taskList.h"

class ConvertFinishedList : public TaskList {
    Q_OBJECT
  public:
    explicit ConvertFinishedList(QObject* parent = nullptr);
};
