#pragma once

#include <QTest>

#include "tutor/Sheet.h"

Q_DECLARE_METATYPE(tutor::Shape)

namespace fakes {

// A row of a Qt Test table per shape the tutor poses, named as it is typed
// ("3x2"), in a column "shape".
inline void AddShapeRows() {
    QTest::addColumn<tutor::Shape>("shape");
    for (const tutor::Shape shape : tutor::AllShapes) {
        QTest::newRow(tutor::ShapeName(shape).c_str()) << shape;
    }
}

}  // namespace fakes
