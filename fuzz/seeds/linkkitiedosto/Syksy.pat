TOTEUTUNEET syksy
Versio;3
Tila;Esimerkkitila
Luotu;2.1.2027
Tila;Tyyppi;Vuosi;...
1234;KL;2024;12;A;0;9990012345;A;O;Kotipelto;2.50;Ohra;Vilde;;;;Puinti 30.8.
1234;KL;2024;13;B;0;9990012346;B;O;Järvenranta;1.20;Kaura;Aslak;;;;Kyntö
@-;0;x
