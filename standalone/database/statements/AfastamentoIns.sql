-- An absence that a vacation receipt brings: company, contract, first day, sequence, two unused, situation, one unused,
-- last day, then hours, flags, the days of absence and the social-security report's value and status, which the
-- table does not keep. Without its key there is no absence to write.
with V (Empresa, Contrato, Inicio, Seq, V5, V6, Sit, V8, Fim, V10, V11, V12, V13, V14, V15, V16, V17, V18, V19, Dias,
        ValorEnvio, StatusEnvio) as (
  values (:Empresa, :Contrato, :Inicio, :Seq, :V5, :V6, :Sit, :V8, :Fim, :V10, :V11, :V12, :V13, :V14, :V15, :V16,
          :V17, :V18, :V19, :Dias, :ValorEnvio, :StatusEnvio))
insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, Seq, CodigoSit, DataTermino)
select Empresa, Contrato, Inicio, coalesce(Seq, 1), Sit, Fim from V
where Empresa is not null and Contrato is not null and Inicio is not null
