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

// A table of cases run on every shape: the column "shape" first, added by
// AddShapeColumn, then the cases' own; a row per shape and case, named by
// both ("4x3: wrong box"), to which the case adds its values.
inline void AddShapeColumn() {
    QTest::addColumn<tutor::Shape>("shape");
}
inline QTestData& NewShapeRow(tutor::Shape shape, const char* what) {
    return QTest::newRow((tutor::ShapeName(shape) + ": " + what).c_str()) << shape;
}
// The same, but where three digits times two stands for the program posed
// with no option, its rows keep the case's name alone, as they had before
// the table took the other shapes.
inline QTestData& NewDesignOrShapeRow(tutor::Shape shape, const char* what) {
    return shape == tutor::SpecifiedShape ? QTest::newRow(what) << shape : NewShapeRow(shape, what);
}

}  // namespace fakes
