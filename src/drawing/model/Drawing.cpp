/*
 * Finds, names and paints the shapes of a drawing, relying on the list running from bottom to top.
 */
#include "drawing/model/Drawing.h"

#include "platform/Picture.h"

#include <QPainter>

#include <algorithm>

namespace drawing {

int Drawing::Find(int x, int y) const
{
    int number = obj.size();
    // Searching downwards from the last shape makes the topmost one win; running out of shapes
    // leaves 0, which means none.
    while (number > 0 && !obj[number - 1].ichi.Find(x, y))
        --number;
    return number;
}

QString Drawing::nextName(ShapeKind kind) const
{
    return kindName(kind) + u' ' + QString::number(std::ranges::count(obj, kindName(kind), &Katachi::syurui) + 1);
}

QImage Drawing::compose(int selected) const
{
    QImage picture = platform::newPicture(size);
    if (picture.isNull())
        return {};
    picture.fill(Haikei_iro);

    QPainter surface(&picture);
    for (const Katachi& shape : obj)
        shape.Draw(surface);
    if (selected > 0)
        obj[selected - 1].DrawAnchor(surface);
    // Painting must end before the image is handed back.
    surface.end();
    return picture;
}

} // namespace drawing
