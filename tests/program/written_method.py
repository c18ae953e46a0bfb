"""The exercise as the AT-SPI test clients work it out."""


def digits_of(multiplicand, multiplier):
    """The digit for each answer box in the order of the written method."""
    partial1 = str(multiplicand * (multiplier % 10))
    partial2 = str(multiplicand * (multiplier // 10))
    product = str(multiplicand * multiplier)
    return [partial1[2], partial1[1], partial1[0], partial2[2], partial2[1], partial2[0],
            product[3], product[2], product[1], product[0]]
