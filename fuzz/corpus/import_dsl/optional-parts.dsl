#NAME "Части"

a(1)(2)(3)(4)(5)
 текст

a(b(c))
{[']}в{[/']}ода
word{{a remark}}s
 [b]a[i]b[/b]c[/i]d
