background3.jpg
1
2
40
36
2
0